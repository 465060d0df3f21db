// The keyboard stand-in's own rules: what it is made from, the set-up it
// accepts, and reads that fail until the device is acquired with the focus.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dinput.h"
#include "platform/window.h"
#include "support/test_host.h"

namespace {

HWND SomeWindow() { return GetDesktopWindow(); }

// Fixture that makes the IDirectInput8 and a keyboard device before each test and releases them
// after. host is a member, so each test sets keys, focus and faults on the host the device reads.
class KeyboardDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    void* made = nullptr;
    ASSERT_EQ(DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A, &made, nullptr),
              DI_OK);
    input = static_cast<IDirectInput8*>(made);
    ASSERT_EQ(input->CreateDevice(GUID_SysKeyboard, &device, nullptr), DI_OK);
  }
  void TearDown() override {
    if (device) device->Release();
    input->Release();
  }
  // The set-up Acquire needs: the keyboard data format and an exclusive foreground level. Without
  // a data format, Acquire is refused.
  void SetUpForeground() {
    ASSERT_EQ(device->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    ASSERT_EQ(device->SetCooperativeLevel(SomeWindow(), DISCL_EXCLUSIVE | DISCL_FOREGROUND), DI_OK);
  }

  TestHost host;
  IDirectInput8* input = nullptr;
  IDirectInputDevice8* device = nullptr;
};

TEST(DirectInput, IsMadeForItsOneVersionAndInterface) {
  TestHost host;
  struct Case {
    const char* name;
    bool instance;
    DWORD version;
    IID iid;
    HRESULT result;
  } cases[] = {
      {"as asked", true, DIRECTINPUT_VERSION, IID_IDirectInput8A, DI_OK},
      {"no module", false, DIRECTINPUT_VERSION, IID_IDirectInput8A, DIERR_INVALIDPARAM},
      {"another version", true, 0x0700, IID_IDirectInput8A, DIERR_INVALIDPARAM},
      {"another interface", true, DIRECTINPUT_VERSION, GUID_SysKeyboard, DIERR_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Non-null on entry, so every refusal must clear it. Only DI_OK may leave an object, and it is
    // released so the live count ends at zero.
    void* made = &host;
    EXPECT_EQ(DirectInput8Create(c.instance ? GetModuleHandleA(nullptr) : nullptr, c.version, c.iid, &made, nullptr),
              c.result);
    EXPECT_EQ(made != nullptr, c.result == DI_OK);
    if (made) static_cast<IDirectInput8*>(made)->Release();
  }
  EXPECT_EQ(Unknown::LiveCount("IDirectInput8"), 0);
}

TEST_F(KeyboardDevice, OnlyTheSystemKeyboardIsADevice) {
  // Preset to the fixture's device, so the refusal must overwrite it with nullptr.
  IDirectInputDevice8* other = device;
  EXPECT_EQ(input->CreateDevice(IID_IDirectInput8A, &other, nullptr), DIERR_DEVICENOTREG);
  EXPECT_EQ(other, nullptr);
}

TEST_F(KeyboardDevice, SetUpIsCheckedLikeTheRealDevice) {
  // A format other than c_dfDIKeyboard is refused, and Acquire is refused while no format is set.
  DIDATAFORMAT wrongSize{sizeof(DIDATAFORMAT), 16};
  EXPECT_EQ(device->SetDataFormat(&wrongSize), DIERR_INVALIDPARAM);
  EXPECT_EQ(device->Acquire(), DIERR_INVALIDPARAM) << "no data format yet";
  EXPECT_EQ(device->SetDataFormat(&c_dfDIKeyboard), DI_OK);

  struct Level {
    DWORD flags;
    HRESULT result;
  } levels[] = {
      {DISCL_EXCLUSIVE | DISCL_BACKGROUND, DIERR_UNSUPPORTED},
      {DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE | DISCL_FOREGROUND, DIERR_INVALIDPARAM},
      {DISCL_EXCLUSIVE, DIERR_INVALIDPARAM},
      {DISCL_NONEXCLUSIVE | DISCL_BACKGROUND, DI_OK},
      {DISCL_EXCLUSIVE | DISCL_FOREGROUND, DI_OK},
  };
  // Exclusive background is unsupported. Exclusive together with nonexclusive, or exclusive with
  // neither foreground nor background, is invalid.
  for (const Level& l : levels) EXPECT_EQ(device->SetCooperativeLevel(SomeWindow(), l.flags), l.result) << l.flags;
  // A null window is refused.
  EXPECT_EQ(device->SetCooperativeLevel(nullptr, DISCL_EXCLUSIVE | DISCL_FOREGROUND), DIERR_INVALIDPARAM);

  DIPROPDWORD buffer{{sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), 0, DIPH_DEVICE}, 8};
  DIPROPDWORD badHeader = buffer;
  // A header size other than sizeof(DIPROPHEADER) is refused, and so is any property but
  // DIPROP_BUFFERSIZE.
  badHeader.diph.dwHeaderSize = 20;
  EXPECT_EQ(device->SetProperty(DIPROP_BUFFERSIZE, &badHeader.diph), DIERR_INVALIDPARAM);
  EXPECT_EQ(device->SetProperty(GUID_SysKeyboard, &buffer.diph), DIERR_UNSUPPORTED);
  EXPECT_EQ(device->SetProperty(DIPROP_BUFFERSIZE, &buffer.diph), DI_OK);
  EXPECT_EQ(device->BufferSize(), 8u);

  // Acquiring or unacquiring twice gives DI_NOEFFECT, and while acquired, neither the buffer size
  // nor the data format can change.
  EXPECT_EQ(device->Acquire(), DI_OK);
  EXPECT_EQ(device->Acquire(), DI_NOEFFECT);
  EXPECT_EQ(device->SetProperty(DIPROP_BUFFERSIZE, &buffer.diph), DIERR_ACQUIRED);
  EXPECT_EQ(device->SetDataFormat(&c_dfDIKeyboard), DIERR_ACQUIRED);
  EXPECT_EQ(device->Unacquire(), DI_OK);
  EXPECT_EQ(device->Unacquire(), DI_NOEFFECT);
}

TEST_F(KeyboardDevice, ReadsTheHostsSnapshotOnlyWhileAcquired) {
  SetUpForeground();
  // Reads copy the host's key array, so the value set for F9 must come back in keys.
  host.keys[DIK_F9] = 0x80;
  BYTE keys[256];
  EXPECT_EQ(device->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
  ASSERT_EQ(device->Acquire(), DI_OK);
  // Reads need the full 256-byte buffer; 16 bytes is refused.
  EXPECT_EQ(device->GetDeviceState(16, keys), DIERR_INVALIDPARAM);
  // Zeroed first, so the 0x80 read back can only have come from the device.
  std::memset(keys, 0, sizeof keys);
  EXPECT_EQ(device->GetDeviceState(sizeof keys, keys), DI_OK);
  EXPECT_EQ(keys[DIK_F9], 0x80);
  EXPECT_EQ(keys[DIK_ESCAPE], 0);
}

TEST_F(KeyboardDevice, ForegroundDeviceFollowsTheFocus) {
  SetUpForeground();
  ASSERT_EQ(device->Acquire(), DI_OK);
  BYTE keys[256];

  // Losing the focus makes the first read report DIERR_INPUTLOST and drop the acquisition, so the
  // next read is DIERR_NOTACQUIRED, and Acquire fails until the focus returns.
  host.focused = false;
  EXPECT_EQ(device->GetDeviceState(sizeof keys, keys), DIERR_INPUTLOST);
  EXPECT_EQ(device->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
  EXPECT_EQ(device->Acquire(), DIERR_OTHERAPPHASPRIO) << "refused, never input-lost, without the focus";

  host.focused = true;
  EXPECT_EQ(device->Acquire(), DI_OK);
  EXPECT_EQ(device->GetDeviceState(sizeof keys, keys), DI_OK);
}

TEST_F(KeyboardDevice, BackgroundDeviceIgnoresTheFocus) {
  ASSERT_EQ(device->SetDataFormat(&c_dfDIKeyboard), DI_OK);
  ASSERT_EQ(device->SetCooperativeLevel(SomeWindow(), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND), DI_OK);
  // A background device acquires and reads with no focus.
  host.focused = false;
  ASSERT_EQ(device->Acquire(), DI_OK);
  BYTE keys[256];
  EXPECT_EQ(device->GetDeviceState(sizeof keys, keys), DI_OK);
}

TEST_F(KeyboardDevice, InjectedFaultsLoseTheInput) {
  SetUpForeground();
  ASSERT_EQ(device->Acquire(), DI_OK);
  BYTE keys[256];
  // A failed read counts as lost input and leaves the device unacquired. A failed Acquire also
  // reports DIERR_INPUTLOST, and the retry succeeds.
  host.FailOnce("IDirectInputDevice8::GetDeviceState");
  EXPECT_EQ(device->GetDeviceState(sizeof keys, keys), DIERR_INPUTLOST);
  EXPECT_FALSE(device->Acquired());
  host.FailOnce("IDirectInputDevice8::Acquire");
  EXPECT_EQ(device->Acquire(), DIERR_INPUTLOST);
  EXPECT_EQ(device->Acquire(), DI_OK);
}

}  // namespace
