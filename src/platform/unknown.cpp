#include "platform/unknown.h"

#include <map>

#include "platform/host.h"

namespace {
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
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

int Unknown::LiveCount(const std::string& interfaceName) {
  auto it = Live().find(interfaceName);
  return it == Live().end() ? 0 : it->second;
}

bool Unknown::Trace(const char* method) const {
  std::string op = name_;
  op += "::";
  op += method;
  return host().Call(op, this);
}
