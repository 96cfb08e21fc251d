#pragma once
// Marks a function as an export of a run-time loadable library. The libraries are built with
// hidden visibility, so only functions marked so are seen by dlsym.

#define SUITE_EXPORT extern "C" __attribute__((visibility("default")))
