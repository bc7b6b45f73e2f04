/* Preloaded into the program by measure.sh (never part of the program itself): notes
 * the wall-clock time at which the page's first bridge message reaches the native side
 * (the bridge turns each message into JSON text with jsc_value_to_json), then passes
 * the call on unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef char* (*to_json_fn)(void* value, unsigned indent);

char* jsc_value_to_json(void* value, unsigned indent) {
  static int noted = 0;
  static to_json_fn real = NULL;
  if (!real) real = (to_json_fn)dlsym(RTLD_NEXT, "jsc_value_to_json");
  if (!noted) {
    noted = 1;
    const char* out = getenv("TARNWELL_PROBE_FILE");
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out) {
      FILE* f = fopen(out, "w");
      if (f) {
        fprintf(f, "%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
        fclose(f);
      }
    }
  }
  return real(value, indent);
}
