/*
 * Counts references per object and live objects per interface name in one shared map. The
 * constructor and destructor move the tally, Release traces and then drops, and DropReference
 * deletes at zero.
 */
#include "platform/unknown.h"

#include <cstring>
#include <map>

#include "platform/host.h"

namespace {
// A function-local static, so the map exists before any constructor counts into it.
std::map<std::string, int>& Live() {
  static std::map<std::string, int> live;
  return live;
}
}  // namespace

Unknown::Unknown(const char* interfaceName) : name_(interfaceName) { ++Live()[name_]; }

Unknown::~Unknown() { --Live()[name_]; }

ULONG Unknown::AddRef() { return ++refs_; }

ULONG Unknown::Release() {
  Trace("Release");
  return DropReference();
}

ULONG Unknown::DropReference() {
  const ULONG left = --refs_;
  // After delete only the local copy is used, never a member.
  if (left == 0) delete this;
  return left;
}

int Unknown::LiveCount(const std::string& interfaceName) {
  auto it = Live().find(interfaceName);
  // An interface whose objects have all died keeps a zero entry, which reads the same as one never
  // seen.
  return it == Live().end() ? 0 : it->second;
}

int Unknown::LiveTotal() {
  int total = 0;
  for (const auto& [name, count] : Live()) total += count;
  return total;
}

bool Unknown::Trace(const char* method) const {
  // Blits trace themselves many times a frame: build the name without the heap.
  char op[128];
  const size_t nameLength = std::strlen(name_);
  const size_t methodLength = std::strlen(method);
  // No terminator is written: the string_view carries the length, so all 128 bytes can hold the
  // name.
  if (nameLength + 2 + methodLength > sizeof op) return host().Call(std::string(name_) + "::" + method, this);
  std::memcpy(op, name_, nameLength);
  std::memcpy(op + nameLength, "::", 2);
  std::memcpy(op + nameLength + 2, method, methodLength);
  return host().Call(std::string_view(op, nameLength + 2 + methodLength), this);
}
