// Compiled only to fail: a backend sees the forms layer, never the forms built on it.
#include "app/layouts.h"
