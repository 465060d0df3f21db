// The reference count that every interface object of the platform layer carries.
// Release traces itself, so tests can check release orders, and deletes the
// object with its last reference.
#pragma once

#include <string>

#include "platform/win32.h"

class Unknown {
 public:
  explicit Unknown(const char* interfaceName);
  Unknown(const Unknown&) = delete;
  Unknown& operator=(const Unknown&) = delete;

  ULONG AddRef();
  ULONG Release();

  const char* InterfaceName() const { return name_; }

  // How many objects of one interface are alive: for leak checks in tests.
  static int LiveCount(const std::string& interfaceName);
  // How many objects are alive, of every interface together.
  static int LiveTotal();

 protected:
  virtual ~Unknown();

  // Reports "Interface::method" to the host; false when a fault was injected.
  bool Trace(const char* method) const;

  // Release without a trace: for references that one object of the layer holds
  // on another, which the game never sees.
  ULONG DropReference();

 private:
  const char* name_;
  ULONG refs_ = 1;
};
