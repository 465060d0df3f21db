// Files of the source tree that tests read: the committed data and the tables
// the data tools keep. The build passes the data folder's path; the tree is
// its parent.
#pragma once

#include <filesystem>

inline std::filesystem::path SourceTree() { return std::filesystem::path(TARNELLO_DATA_DIR).parent_path(); }
