#pragma once
// COM is made ready once per thread, on the first automation call of that thread.

namespace kelvo::win32 {

// Idempotent. A thread whose COM was already set up by someone else (the window's framework sets
// up OLE on the UI thread) keeps that setup.
void EnsureComApartment();

}  // namespace kelvo::win32
