/*
 * Builds the bridge script text by splicing the invoke key and the handler name between fixed
 * JavaScript pieces. When it runs, the script captures postMessage and JSON.parse once, so later
 * changes the page makes to either do not affect invoke. Each call gets the next number, is
 * posted, and its reply text resolves to the value or rejects with the error sentence.
 */
#include "app/shell/bridge_script.h"

namespace tarnwell::app {

std::string bridge_script(const InvokeKey& key) {
  // The key is 64 hex digits, so it needs no escaping inside the string literal.
  std::string script = R"JS((() => {
  "use strict";
  const key = ")JS";
  script += key.text();
  script += R"JS(";
  const handler = window.webkit.messageHandlers.)JS";
  // Spliced in unquoted as a property name, so the handler name must stay a valid JavaScript
  // identifier.
  script += kBridgeHandlerName;
  script += R"JS(;
  const post = handler.postMessage.bind(handler);
  const parse = JSON.parse;
  let next = 0;
  const invoke = (command, args, timed) => {
    next += 1;
    let sent;
    try {
      sent = post({ key, id: next, command: String(command), args: args === undefined ? {} : args, timed: timed === true });
    } catch (e) {
      return Promise.reject(String(e && e.message ? e.message : e));
    }
    return Promise.resolve(sent).then((text) => {
      const reply = parse(text);
      if (reply.ok === true) return reply.value;
      throw reply.error;
    });
  };
  Object.defineProperty(window, "__TARNWELL_IPC__", {
    value: Object.freeze({ invoke }),
    writable: false,
    enumerable: false,
    configurable: false,
  });
})();
)JS";
  return script;
}

}  // namespace tarnwell::app
