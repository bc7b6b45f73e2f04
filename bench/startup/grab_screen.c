/* Saves what the X display shows inside one window as a PNG: grab_screen <window id> <file.png>.
 * compare.sh uses it to keep pictures of each screen it measures, so a change of the
 * drawing can be checked by eye against an earlier run. */
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: grab_screen <window id> <file.png>\n");
    return 2;
  }
  gtk_init(&argc, &argv);
  GdkDisplay* display = gdk_display_get_default();
  GdkWindow* window = gdk_x11_window_foreign_new_for_display(display, (Window)strtoul(argv[1], NULL, 0));
  if (!window) {
    fprintf(stderr, "grab_screen: no window %s\n", argv[1]);
    return 1;
  }
  GdkPixbuf* shot =
      gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
  if (!shot || !gdk_pixbuf_save(shot, argv[2], "png", NULL, NULL)) {
    fprintf(stderr, "grab_screen: cannot save %s\n", argv[2]);
    return 1;
  }
  g_object_unref(shot);
  g_object_unref(window);
  return 0;
}
