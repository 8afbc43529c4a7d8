// The entry of the built plug-in, loaded once from the test program's own folder.
#pragma once

#include <gtest/gtest.h>

#include "plugin.h"

inline tellerfeder_kx_a_fn plugin_entry() {
  static const conecalc::loaded_plugin plugin(conecalc::program_folder() +
                                              conecalc::library_file_name);
  return plugin.entry();
}
