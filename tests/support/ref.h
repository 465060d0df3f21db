// Holds one reference to an interface object of the platform layer and
// releases it at the end of the scope.
#pragma once

#include <memory>

struct ReleaseRef {
  template <class T>
  void operator()(T* object) const {
    object->Release();
  }
};

template <class T>
using Ref = std::unique_ptr<T, ReleaseRef>;
