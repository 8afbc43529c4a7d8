/* The disc-spring angle plug-in: one plain C entry, loaded by a host at run time. */
#ifndef CONECALC_CONECALC_H
#define CONECALC_CONECALC_H

#if defined(_WIN32)
#  if defined(CONECALC_BUILDING)
#    define CONECALC_API __declspec(dllexport)
#  else
#    define CONECALC_API __declspec(dllimport)
#  endif
   /* The caller removes the argument, also where the platform default would differ. */
#  define CONECALC_CALL __cdecl
#else
#  define CONECALC_API __attribute__((visibility("default")))
#  define CONECALC_CALL
#endif

/* Nothing is thrown across the boundary: C++ callers and the compiler both see it. */
#ifdef __cplusplus
#  define CONECALC_NOTHROW noexcept
#else
#  define CONECALC_NOTHROW
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * alpha = tellerfeder ( dim_a , dim_b , dim_l [ , Mode  ] )
 *
 * `texts` is a null-terminated list of three or four zero-terminated, writable texts: the
 * lengths dim_a, dim_b, dim_l and optionally the integer Mode (0 when absent). Every comma in
 * the texts that the call examines is overwritten with a point. The answer is the angle in
 * degrees with six decimals, or a text that begins "@ERROR@ ".
 *
 * The answer belongs to the library: do not write or free it. A number answer stays valid only
 * until the next call begins; copy it to keep it. Calls must not overlap.
 */
CONECALC_API const char* CONECALC_CALL tellerfeder_kx_a(char** texts) CONECALC_NOTHROW;

/* The entry's type, for hosts that look it up by name. */
typedef const char*(CONECALC_CALL* tellerfeder_kx_a_fn)(char** texts);

#ifdef __cplusplus
}
#endif

#endif
