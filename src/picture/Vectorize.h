#pragma once
// Marks a function whose plain loops should become vector code: GCC does
// that only when asked (clang does at its default level).
#if defined(__GNUC__) && !defined(__clang__)
#define GLINTEX_VECTORIZE __attribute__((optimize("tree-vectorize")))
#else
#define GLINTEX_VECTORIZE
#endif
