import React, { useMemo } from 'react';
import 'highlight.js/styles/github-dark.css';
import { renderMarkdown } from './markdown.js';

// Sanitised Markdown; converted again only when the source changes.
export function MarkdownView({ source }) {
  const html = useMemo(() => renderMarkdown(source), [source]);
  // The HTML has been through DOMPurify; nothing else reaches the element.
  return <div className="markdown" data-testid="markdown-view" dangerouslySetInnerHTML={{ __html: html }} />;
}
