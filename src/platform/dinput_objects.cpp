#include "platform/dinput.h"

IDirectInputDevice8::IDirectInputDevice8() : Unknown("IDirectInputDevice8") {}
IDirectInput8::IDirectInput8() : Unknown("IDirectInput8") {}
