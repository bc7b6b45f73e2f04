// Which entries of WebKit's own context menu the window keeps: the editing ones
// only (cut, copy, paste, delete, select all, spelling, input methods, emoji). Links,
// images, media, navigation, reload, download and the inspector go: the page is not a
// web site, and such entries would load or save things outside its rules. The page's
// own right-click menus never reach WebKit's menu. Pure functions; thread-safe.
#pragma once

#include <webkit2/webkit2.h>

#include <span>
#include <vector>

namespace tarnwell::app {

struct ContextMenuEntry {
  WebKitContextMenuAction action = WEBKIT_CONTEXT_MENU_ACTION_NO_ACTION;  // the item's stock action
  bool separator = false;
};

// Whether an item with this stock action stays (an item of our own, CUSTOM, does not:
// the window adds none).
[[nodiscard]] bool keeps_context_menu_action(WebKitContextMenuAction action);

// For each entry of a menu, in order, whether it stays: the items whose action stays,
// and a separator only where it stands between two of them (never first, last or next
// to another).
[[nodiscard]] std::vector<bool> kept_context_menu_entries(std::span<const ContextMenuEntry> entries);

}  // namespace tarnwell::app
