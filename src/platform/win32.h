// The basic Windows types, constants and calls that the game is written against.
// They are our own stand-ins, carried out on Linux through the host (host.h).
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using HRESULT = std::int32_t;
using LRESULT = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using COLORREF = DWORD;
using LPSTR = char*;
using LPCSTR = const char*;
using LPCWSTR = const wchar_t*;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

struct RECT {
  LONG left, top, right, bottom;
  bool operator==(const RECT&) const = default;
};

struct POINT {
  LONG x, y;
  bool operator==(const POINT&) const = default;
};

struct GUID {
  DWORD Data1;
  WORD Data2, Data3;
  BYTE Data4[8];
  bool operator==(const GUID&) const = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
inline constexpr GUID GUID_NULL{};

// Result codes. Negative means failure.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr bool FAILED(HRESULT hr) { return hr < 0; }
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// Handles.
struct Window;
struct Module;
using HWND = Window*;
using HINSTANCE = Module*;
using HMODULE = Module*;

// Message boxes.
constexpr UINT MB_OK = 0;
constexpr int IDOK = 1;
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The pointer position in screen pixels of the 800 x 600 display.
BOOL GetCursorPos(POINT* point);
int ShowCursor(BOOL show);

// The millisecond clock; it wraps after 2^32 ms.
DWORD timeGetTime();

// Ending the process. ExitProcess ends it at once, without exit handlers or
// flushing; ExitProgram runs the normal exit processing, as exit() does.
// A status of -1 is 255 on Linux.
[[noreturn]] void ExitProcess(UINT status);
[[noreturn]] void ExitProgram(int status);
