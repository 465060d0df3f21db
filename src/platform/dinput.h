// The keyboard stand-in: a DirectInput object and the system keyboard device,
// read as a 256-byte snapshot over the host's key state.
#pragma once

#include "platform/unknown.h"

class IDirectInputDevice8 : public Unknown {
 public:
  IDirectInputDevice8();

 protected:
  ~IDirectInputDevice8() override = default;
};

class IDirectInput8 : public Unknown {
 public:
  IDirectInput8();

 protected:
  ~IDirectInput8() override = default;
};
