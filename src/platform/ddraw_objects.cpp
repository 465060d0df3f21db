// Construction and destruction of the display objects. Their operations live in
// the files named after them.
#include "platform/ddraw.h"

IDirectDrawSurface7::IDirectDrawSurface7(int width, int height)
    : Unknown("IDirectDrawSurface7"),
      width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height, 0) {}

IDirectDrawSurface7::~IDirectDrawSurface7() {
  if (backBuffer_) backBuffer_->Release();
}

IDirectDraw7::IDirectDraw7() : Unknown("IDirectDraw7") {}

IDirectDraw::IDirectDraw() : Unknown("IDirectDraw") {}
