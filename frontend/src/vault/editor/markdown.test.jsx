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

  // A shared or imported note must not restyle the window nor ask for anything.
  it.each([
    ['a style element', 'Hello\n\n<style>body { display: none }</style>\n\nafter'],
    ['a style element inside an svg', '<svg><style>* { fill: red }</style><rect width="4" height="4"/></svg>'],
    ['a style attribute drawing an overlay', '<div style="position:fixed;inset:0;z-index:9999">Session expired</div>'],
    ['a style attribute on a Markdown element', '<p style="position:fixed;top:0">*lock*</p>'],
    [
      'a form asking for the master password',
      '<form action="https://evil.example/"><input type="password" name="pw"><button>Unlock</button></form>',
    ],
    ['a lone password input', 'Confirm: <input type=password placeholder="Master password">'],
    ['a select with its options', '<select><option>one</option><option selected>two</option></select>'],
    ['a text area', '<textarea>type here</textarea>'],
    ['a task list checkbox', '- [x] done\n- [ ] open'],
    [
      "the window's own backdrop and card classes",
      '<div class="modal-backdrop"><div class="modal auth-card">Session expired</div></div>',
    ],
  ])('renders no style, form control or borrowed class from %s', (_, source) => {
    const div = fragment(renderMarkdown(source));
    expect(div.querySelector('style, form, input, button, select, textarea, option')).toBeNull();
    expect(div.querySelector('[style]')).toBeNull();
    expect(div.querySelector('[class]')).toBeNull();
  });

  // A note renders in the window's own tree: what would lift it out of its box (a
  // dialog, the top layer) or take over the page's ids and names does not survive.
  it.each([
    ['an open dialog', '<dialog open><h2>Session expired</h2><p>type your master password</p></dialog>', 'dialog'],
    ['a modal dialog', '<dialog><p>later</p></dialog>', 'dialog'],
    ['a popover', '<div popover="manual">Session expired</div>', '[popover]'],
    ['a popover target', '<a popovertarget="x" popovertargetaction="show">open</a>', '[popovertarget], [popovertargetaction]'],
    ['a command', '<a command="show-modal" commandfor="x">open</a>', '[command], [commandfor]'],
  ])('leaves out %s, keeping its text', (_, source, selector) => {
    const div = fragment(renderMarkdown(source));
    expect(div.querySelector(selector)).toBeNull();
    expect(div.textContent.trim()).not.toBe('');
  });

  it.each([
    ['a hidden heading taking the prompt title', '<h2 id="prompt-title" hidden>Session expired</h2>', 'h2', 'id', 'user-content-prompt-title'],
    ['a meter taking the prompt field', '<meter id="prompt-input" value="1"></meter>', 'meter', 'id', 'user-content-prompt-input'],
    ['an image named after a document method', '<img src="x.png" name="getElementById">', 'img', 'name', 'user-content-getElementById'],
    ['an anchor name', '<a name="top">top</a>', 'a', 'name', 'user-content-top'],
    ['an id already in the note space', '<p id="user-content-x">x</p>', 'p', 'id', 'user-content-x'],
    ['a label pointing at a page field', '<label for="prompt-input">master password</label>', 'label', 'for', 'user-content-prompt-input'],
    ['table headers', '<table><tr><th id="a">A</th><th id="b">B</th></tr><tr><td headers="a b">1</td></tr></table>', 'td', 'headers', 'user-content-a user-content-b'],
    ['an in-note HTML link', '<a href="#setup">setup</a>', 'a', 'href', '#user-content-setup'],
    ['an in-note Markdown link', '[setup](#setup)', 'a', 'href', '#user-content-setup'],
    ['an image map', '<img src="x.png" usemap="#m">', 'img', 'usemap', '#user-content-m'],
    ['an in-note link of a picture', '<svg><a xlink:href="#setup"><text>setup</text></a></svg>', 'a', 'xlink:href', '#user-content-setup'],
    ['a link to another page, left as it is', '[site](https://example.com/#setup)', 'a', 'href', 'https://example.com/#setup'],
  ])('keeps %s in the note\'s own namespace', (_, source, selector, attribute, value) => {
    const div = fragment(renderMarkdown(source));
    expect(div.querySelector(selector).getAttribute(attribute)).toBe(value);
  });

  it.each([
    ['role', '<div role="dialog">Session expired</div>', 'div'],
    ['tabindex', '<p tabindex="0">Session expired</p>', 'p'],
    ['aria-labelledby', '<p aria-labelledby="prompt-title">Session expired</p>', 'p'],
    ['aria-describedby', '<p aria-describedby="prompt-input">Session expired</p>', 'p'],
    ['aria-label', '<a href="https://example.com" aria-label="Lock">Session expired</a>', 'a'],
    ['aria-hidden', '<span aria-hidden="true">Session expired</span>', 'span'],
  ])('drops %s and keeps its element', (attribute, source, tag) => {
    const element = fragment(renderMarkdown(source)).querySelector(tag);
    expect(element.textContent).toBe('Session expired');
    expect(element.hasAttribute(attribute)).toBe(false);
  });

  it.each([
    ['a tight list', '- [x] rent paid\n- [ ] tax paid', ['☑ rent paid', '☐ tax paid']],
    ['a loose list', '- [x] rent paid\n\n- [ ] tax paid', ['☑ rent paid', '☐ tax paid']],
    ['a loose list with emphasis', '- [x] **rent** paid\n\n- [ ] *tax* paid', ['☑ rent paid', '☐ tax paid']],
    ['a loose list whose item opens with a quote', '- [x] rent paid\n\n- [ ] > tax paid', ['☑ rent paid', '☐ tax paid']],
  ])('renders the ticks of %s as text', (_, source, items) => {
    const div = fragment(renderMarkdown(source));
    expect([...div.querySelectorAll('li')].map((li) => li.textContent.trim().replace(/\s+/g, ' '))).toEqual(items);
    expect(div.querySelector('input')).toBeNull();
  });

  it.each([
    ['a raw checkbox', 'done: <input type="checkbox" checked>'],
    ['a raw checkbox in a list', '- <input type="checkbox" checked> done'],
  ])('still forbids %s', (_, source) => {
    expect(fragment(renderMarkdown(source)).querySelector('input')).toBeNull();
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

  it("keeps the highlighter's classes, sub-scopes included, and drops any other", () => {
    const code = fragment(renderMarkdown('```js\nfunction f() {}\n```')).querySelector('pre code');
    expect(code.getAttribute('class')).toBe('hljs language-js');
    expect(code.querySelector('.hljs-title.function_').textContent).toBe('f');
    const mixed = fragment(renderMarkdown('<span class="hljs-keyword modal-backdrop">x</span>')).querySelector('span');
    expect(mixed.getAttribute('class')).toBe('hljs-keyword');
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
    ['a language of letters, digits and + - # .', 'x', 'true', 'objective-c++#.1', '```objective-c++#.1\nx\n```'],
    ['a language with a line end and a fence', 'x', 'true', 'py\n```\n# Out', '```py#Out\nx\n```'],
    ['a language with a backtick and blanks', 'x', 'true', 'c` <b>', '```cb\nx\n```'],
  ])('a note renders %s from the right source', (_, notes, snippet, language, source) => {
    expect(noteSource(notes, snippet, language)).toBe(source);
  });

  it.each([
    ['a line end and a closing fence', 'python\n```\n'],
    ['a backtick, which makes the line no fence at all', 'py`'],
    ['a tilde fence and HTML', '~~~\n<img src=x>'],
  ])('a snippet whose language holds %s keeps its body inside the code block', (_, language) => {
    const body = '<b>bold</b>\n# Heading';
    const div = fragment(renderMarkdown(noteSource(body, 'true', language)));
    expect(div.children).toHaveLength(1);
    expect(div.querySelector('pre code').textContent).toBe(`${body}\n`);
    expect(div.querySelector('b, h1, img')).toBeNull();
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
