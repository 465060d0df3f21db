// Reading a BMP file into a display-compatible bitmap: the headers are checked
// first, then the rows are read a few at a time and turned straight into
// RGB565, so nothing but the bitmap grows with the picture.
#pragma once

#include <string>

struct Bitmap;

// The new bitmap, or null with the reason in `why`.
Bitmap* LoadBmpFile(const std::string& path, std::string* why);
