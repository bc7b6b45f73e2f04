import React from 'react';
import { describe, expect, it, vi } from 'vitest';
import { render, screen } from '@testing-library/react';
import { converter, noteSource, renderMarkdown } from './markdown.js';
import { MarkdownView } from './MarkdownView.jsx';

const fragment = (html) => {
  const div = document.createElement('div');
  div.innerHTML = html;
  return div;
};

describe('renderMarkdown sanitising', () => {
  it.each([
    ['a script element', 'Hello\n\n<script>window.__pwned = 1</script>\n\nafter'],
    ['an onerror attribute', '<img src="x" onerror="window.__pwned = 1">'],
    ['an onclick attribute', '<p onclick="window.__pwned = 1">click</p>'],
    ['an svg onload', '<svg><g onload="window.__pwned=1"></g></svg>'],
    ['an iframe', '<iframe src="javascript:window.__pwned=1"></iframe>'],
  ])('removes %s', (_, source) => {
    const div = fragment(renderMarkdown(source));
    expect(div.querySelector('script, iframe')).toBeNull();
    for (const el of div.querySelectorAll('*')) {
      for (const attr of el.attributes) expect(attr.name.startsWith('on')).toBe(false);
    }
  });

  it.each([
    ['a Markdown link', '[x](javascript:alert(1))'],
    ['an HTML link', '<a href="javascript:alert(1)">x</a>'],
    ['an entity-encoded link', '<a href="&#106;avascript:alert(1)">x</a>'],
  ])('drops the javascript: target of %s', (_, source) => {
    const div = fragment(renderMarkdown(source));
    for (const a of div.querySelectorAll('a')) {
      expect(a.getAttribute('href') ?? '').not.toMatch(/javascript:/i);
    }
  });

  it('keeps ordinary Markdown: headings, emphasis, tables and https links', () => {
    const div = fragment(renderMarkdown('# Title\n\n**bold** [site](https://example.com)\n\n| a | b |\n|---|---|\n| 1 | 2 |'));
    expect(div.querySelector('h1').textContent).toBe('Title');
    expect(div.querySelector('strong').textContent).toBe('bold');
    expect(div.querySelector('a').getAttribute('href')).toBe('https://example.com');
    expect(div.querySelectorAll('td')).toHaveLength(2);
  });

  it('does not turn single line breaks into breaks', () => {
    expect(fragment(renderMarkdown('one\ntwo')).querySelector('br')).toBeNull();
  });

  it('renders an absent source as empty text', () => {
    expect(renderMarkdown(undefined)).toBe('');
  });
});

describe('code highlighting', () => {
  it.each([
    ['a known language', '```ts\nconst a: number = 1;\n```', 'hljs language-ts', true],
    ['an alias', '```py extra words\ndef f(): pass\n```', 'hljs language-py', true],
    ['an unknown word, as plain text', '```klingon\nqapla batlh\n```', 'hljs language-klingon', false],
  ])('highlights %s', (_, source, className, coloured) => {
    const code = fragment(renderMarkdown(source)).querySelector('pre code');
    expect(code.getAttribute('class')).toBe(className);
    expect(code.querySelector('span[class^="hljs-"]') !== null).toBe(coloured);
  });

  it('gives a block without a language no class', () => {
    const code = fragment(renderMarkdown('```\nplain\n```')).querySelector('pre code');
    expect(code.hasAttribute('class')).toBe(false);
    expect(code.textContent).toBe('plain\n');
  });

  it.each([
    ['a snippet with a language', 'x = 1', 'true', 'python', '```python\nx = 1\n```'],
    ['a snippet without one', 'x', 'true', '', '```\nx\n```'],
    ['Markdown', '# T', 'false', 'python', '# T'],
    ['an absent format', '# T', undefined, undefined, '# T'],
  ])('a note renders %s from the right source', (_, notes, snippet, language, source) => {
    expect(noteSource(notes, snippet, language)).toBe(source);
  });
});

describe('MarkdownView', () => {
  it('converts again only when the source changes', () => {
    const parse = vi.spyOn(converter, 'parse');
    const { rerender } = render(<MarkdownView source="# One" />);
    rerender(<MarkdownView source="# One" />);
    expect(parse).toHaveBeenCalledTimes(1);
    rerender(<MarkdownView source="# Two" />);
    expect(parse).toHaveBeenCalledTimes(2);
    expect(screen.getByTestId('markdown-view').querySelector('h1').textContent).toBe('Two');
    expect(screen.getByTestId('markdown-view').className).toBe('markdown');
  });
});
