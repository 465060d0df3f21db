// Releasing a field: one Release for the one reference it holds, then null, so a
// teardown may run any number of times.
#pragma once

template <class T>
void ReleaseField(T*& field) {
  if (field) {
    field->Release();
    field = nullptr;
  }
}
