/* Preloaded into the program by measure.sh and compare.sh (never part of the program
 * itself): notes the wall-clock time at which the page's first bridge message reaches
 * the native side (the bridge turns each message into JSON text with jsc_value_to_json),
 * then passes the call on unchanged.
 *
 * TARNWELL_PROBE_FILE: gets the time of the first message, in ns since the epoch.
 * TARNWELL_PROBE_LOG (optional): gets one line per message, "<ns> <command>", so a
 * script can tell which screen the page is on. Only the value of the message's
 * "command" key is written, never its arguments (they may hold a password). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef char* (*to_json_fn)(void* value, unsigned indent);

static long long now_ns(void) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

/* Appends "<ns> <command>" for the message `json` (which is only read up to the first
 * character that cannot be in a command name). */
static void log_command(const char* path, long long ns, const char* json) {
  char name[64] = "?";
  const char* at = json ? strstr(json, "\"command\":\"") : NULL;
  if (at) {
    at += strlen("\"command\":\"");
    size_t n = 0;
    while (n + 1 < sizeof name && ((at[n] >= 'a' && at[n] <= 'z') || at[n] == '_' || (at[n] >= '0' && at[n] <= '9'))) {
      name[n] = at[n];
      ++n;
    }
    name[n] = '\0';
    if (n == 0) strcpy(name, "?");
  }
  FILE* f = fopen(path, "a");
  if (f) {
    fprintf(f, "%lld %s\n", ns, name);
    fclose(f);
  }
}

char* jsc_value_to_json(void* value, unsigned indent) {
  static int noted = 0;
  static to_json_fn real = NULL;
  if (!real) real = (to_json_fn)dlsym(RTLD_NEXT, "jsc_value_to_json");
  const long long ns = now_ns();
  if (!noted) {
    noted = 1;
    const char* out = getenv("TARNWELL_PROBE_FILE");
    if (out) {
      FILE* f = fopen(out, "w");
      if (f) {
        fprintf(f, "%lld\n", ns);
        fclose(f);
      }
    }
  }
  char* json = real(value, indent);
  const char* log = getenv("TARNWELL_PROBE_LOG");
  if (log) log_command(log, ns, json);
  return json;
}
