// A writable, null-terminated list of texts, as a host hands it to the plug-in.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class TextList {
 public:
  TextList(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
      storage_.emplace_back(text, text + std::char_traits<char>::length(text) + 1);
    }
    for (std::vector<char>& text : storage_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }

  char** get() noexcept { return pointers_.data(); }
  std::size_t size() const noexcept { return storage_.size(); }
  std::string operator[](std::size_t k) const { return storage_[k].data(); }

 private:
  std::vector<std::vector<char>> storage_;
  std::vector<char*> pointers_;
};
