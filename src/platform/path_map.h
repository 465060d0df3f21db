// The game names its files with backslashes ("Tex\Menu\Start.Tex"). This is the
// one place that turns such a name into a path of this machine.
#pragma once

#include <string>

std::string MapPath(const char* gamePath);
std::string MapPath(const wchar_t* gamePath);
