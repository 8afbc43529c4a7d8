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

// The file address of `path` as the browser control takes it: "file://" and the path with
// its backslashes as they stand. Only "%" and "#" are escaped: unescaped, the control would
// decode "%41" in a folder's name or end the path at a "#".
std::string file_address(const std::string& path);

}  // namespace startscreen
