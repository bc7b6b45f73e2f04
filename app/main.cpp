/*
 * Prints one notice to standard error and exits with status 1 without opening a window.
 */
#include <cstdio>

int main() {
  std::fputs("Tarnwell: the window is not part of this build yet.\n", stderr);
  return 1;
}
