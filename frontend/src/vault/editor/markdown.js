// The page's one Markdown converter: marked (GitHub-flavoured, synchronous) with
// highlight.js through marked-highlight, its HTML sanitised by DOMPurify. Built once
// when this module loads.
import { Marked } from 'marked';
import { markedHighlight } from 'marked-highlight';
import hljs from 'highlight.js/lib/common';
import DOMPurify from 'dompurify';

export const converter = new Marked(
  markedHighlight({
    langPrefix: 'hljs language-',
    highlight(code, lang) {
      const language = lang && hljs.getLanguage(lang) ? lang : 'plaintext';
      return hljs.highlight(code, { language }).value;
    },
  }),
  {
    // A task list's tick as text: notes draw no form controls, and a tick is
    // something to read, not to click.
    renderer: {
      checkbox({ checked }) {
        return checked ? '☑' : '☐';
      },
    },
  },
);

// A note comes from a shared folder or an imported file as often as from the user,
// and renders inside the unlocked window: beyond DOMPurify's defaults (no script, no
// handlers, no javascript: links) it may not restyle the page (no style element or
// attribute, and of its classes only the highlighter's, so the window's own
// backdrops and cards cannot be borrowed) nor draw a form that asks for anything.
// It stays in its own box: no dialog and nothing that opens the top layer (popovers
// and commands), which would draw over the window whatever the box clips. And it
// keeps out of the page's names: its ids and names get the "user-content-" prefix, so
// a heading or meter cannot take the place of a dialog's title or a field's label,
// and what points at them inside the note is moved along; roles, accessibility
// attributes and tab stops are the page's alone. Its own instance, so the hooks touch
// nothing else.
const purifier = DOMPurify();
const SANITIZE = Object.freeze({
  FORBID_TAGS: ['style', 'form', 'input', 'button', 'select', 'textarea', 'option', 'dialog'],
  FORBID_ATTR: ['style', 'role', 'tabindex', 'popover', 'popovertarget', 'popovertargetaction', 'command', 'commandfor'],
  ALLOW_ARIA_ATTR: false,
  SANITIZE_NAMED_PROPS: true,
});
// highlight.js's classes: "hljs", "hljs-<scope>", a sub-scope such as "function_",
// and the block's "language-<word>".
const HIGHLIGHT_CLASS = /^(hljs(-[\w-]+)?|language-\S*|[a-z]+_+)$/;
// Where the sanitiser moves the note's ids and names.
const NOTE_PREFIX = 'user-content-';
const inNote = (id) => (id.startsWith(NOTE_PREFIX) ? id : NOTE_PREFIX + id);
// Attributes naming ids or names of the same document, and how each holds them:
// one id, a list of ids, or a "#" reference.
const POINTERS = Object.freeze({
  for: (v) => inNote(v),
  headers: (v) => v.split(/\s+/).filter(Boolean).map(inNote).join(' '),
  href: (v) => (v.startsWith('#') && v.length > 1 ? '#' + inNote(v.slice(1)) : v),
  'xlink:href': (v) => (v.startsWith('#') && v.length > 1 ? '#' + inNote(v.slice(1)) : v),
  usemap: (v) => (v.startsWith('#') && v.length > 1 ? '#' + inNote(v.slice(1)) : v),
});

purifier.addHook('uponSanitizeAttribute', (node, data) => {
  if (data.attrName === 'class') {
    const kept = data.attrValue.split(/\s+/).filter((c) => HIGHLIGHT_CLASS.test(c));
    if (kept.length === 0) data.keepAttr = false;
    else data.attrValue = kept.join(' ');
    return;
  }
  const move = Object.hasOwn(POINTERS, data.attrName) ? POINTERS[data.attrName] : null;
  if (move) data.attrValue = move(data.attrValue);
});

// Markdown text to sanitised HTML; an absent source renders as "".
export function renderMarkdown(source) {
  const html = converter.parse(String(source ?? ''), { async: false });
  return purifier.sanitize(html, SANITIZE);
}

// The text a note's view mode renders: the body, or for a snippet the body
// fenced as a code block of its language. The language keeps only letters, digits
// and "+", "-", "#", "." (c++, objective-c, c#, vb.net): a line end or a backtick
// in it would end the fence line, or stop it being one, and let the body out.
export function noteSource(notes, snippet, language) {
  if (snippet !== 'true') return notes ?? '';
  const word = String(language ?? '').replace(/[^A-Za-z0-9+#.-]/g, '');
  return '```' + word + '\n' + (notes ?? '') + '\n```';
}
