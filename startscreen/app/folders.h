#pragma once
// Folder texts: folder paths that end in a backslash, so that a file's path is the folder
// text followed by the file's name.

#include <string>

namespace startscreen {

// `folder` with a final backslash; one that already ends in a backslash is kept as it is.
std::string folder_text(std::string folder);

// The folder text of the folder above the one that `folder_text` names, or an empty text
// when there is none (a drive's root, a share's root).
std::string parent_folder(const std::string& folder_text);

}  // namespace startscreen
