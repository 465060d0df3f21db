// Construction and destruction of the display objects. Their operations live in
// the files named after them.
#include "platform/ddraw.h"
#include "platform/gdi_objects.h"

IDirectDrawSurface7::IDirectDrawSurface7(int width, int height)
    : Unknown("IDirectDrawSurface7"),
      width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height) {}

IDirectDrawSurface7::~IDirectDrawSurface7() {
  // A device context not handed back dies with the memory it draws into.
  delete dc_;
  if (backBuffer_) backBuffer_->DropReference();
}

IDirectDraw7::IDirectDraw7() : Unknown("IDirectDraw7") {}

IDirectDraw::IDirectDraw() : Unknown("IDirectDraw") {}
