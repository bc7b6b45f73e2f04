/*
 * Filters WebKit's context menu in two steps. keeps_context_menu_action allows only stock editing
 * actions. kept_context_menu_entries walks a menu once, marking those items and only the
 * separators that fall between two kept items. The caller removes every unmarked entry.
 */
#include "app/shell/linux/context_menu_policy.h"

#include <cstddef>

namespace tarnwell::app {

bool keeps_context_menu_action(WebKitContextMenuAction action) {
  switch (action) {
    case WEBKIT_CONTEXT_MENU_ACTION_CUT:
    case WEBKIT_CONTEXT_MENU_ACTION_COPY:
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT:
    case WEBKIT_CONTEXT_MENU_ACTION_DELETE:
    case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
    case WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS:
    case WEBKIT_CONTEXT_MENU_ACTION_UNICODE:
    case WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI:
    case WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS:
    case WEBKIT_CONTEXT_MENU_ACTION_NO_GUESSES_FOUND:
    case WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING:
    case WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING:
    case WEBKIT_CONTEXT_MENU_ACTION_IGNORE_GRAMMAR:
      return true;
    // Every other action is dropped, CUSTOM and NO_ACTION included.
    default:
      return false;
  }
}

std::vector<bool> kept_context_menu_entries(std::span<const ContextMenuEntry> entries) {
  std::vector<bool> keep(entries.size(), false);
  // The separator waiting for a kept item after it, if any, and whether one was kept before.
  std::size_t pending = entries.size();
  bool item_before = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].separator) {
      // Only the first separator of a run is remembered, and none before the first kept item, so
      // leading and doubled separators stay dropped.
      if (item_before && pending == entries.size()) pending = i;
      continue;
    }
    if (!keeps_context_menu_action(entries[i].action)) continue;
    keep[i] = true;
    // Example: [copy, separator, open-link, separator, paste] keeps copy and marks index 1
    // pending, skips open-link, ignores index 3, then paste keeps itself and index 1: true, true,
    // false, false, true. A trailing separator is never marked.
    if (pending != entries.size()) keep[pending] = true;
    pending = entries.size();
    item_before = true;
  }
  return keep;
}

}  // namespace tarnwell::app
