// The page's one Markdown converter: marked (GitHub-flavoured, synchronous) with
// highlight.js through marked-highlight, its HTML sanitised by DOMPurify with the
// default configuration. Built once when this module loads.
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
);

// Markdown text to sanitised HTML; an absent source renders as "".
export function renderMarkdown(source) {
  const html = converter.parse(String(source ?? ''), { async: false });
  return DOMPurify.sanitize(html);
}

// The text a note's view mode renders: the body, or for a snippet the body
// fenced as a code block of its language.
export function noteSource(notes, snippet, language) {
  if (snippet !== 'true') return notes ?? '';
  return '```' + (language ?? '') + '\n' + (notes ?? '') + '\n```';
}
