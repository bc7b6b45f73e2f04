import React, { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { ToastProvider } from '../lib/toast.jsx';
import { ImportExportDialog } from './ImportExportDialog.jsx';
import { importersChunk } from './ImportTab.jsx';
import { deferred, mockBridge } from '../test/bridgeMock.js';
import { exportFileName } from './exporters/index.js';
import { CHARACTER_SETS } from './importers/index.js';

// The importers as they are, but a test may make a reading with given choices throw.
const parseFault = vi.hoisted(() => ({ when: null }));
vi.mock('./importers/index.js', async (importOriginal) => {
  const real = await importOriginal();
  return {
    ...real,
    parseImportBytes: (bytes, name, choices = {}) => {
      if (parseFault.when && parseFault.when(choices)) throw new Error('out of memory');
      return real.parseImportBytes(bytes, name, choices);
    },
  };
});

const byId = (id) => screen.getByTestId(id);
const maybe = (id) => screen.queryByTestId(id);
const toastTexts = () => screen.queryAllByTestId('toast').map((t) => [t.textContent, t.dataset.kind]);

const FOLDERS = [
  { id: 'fo-home', name: 'HOME' },
  { id: 'fo-old', name: 'Archive' },
];

// Opens the dialog inside a harness whose onClose really removes it, as VaultApp does.
function mount({ folders = FOLDERS, onImported = vi.fn(async () => {}) } = {}) {
  const onClose = vi.fn();
  function Harness() {
    const [open, setOpen] = useState(true);
    return open ? (
      <ImportExportDialog
        folders={folders}
        onImported={onImported}
        onClose={() => {
          onClose();
          setOpen(false);
        }}
      />
    ) : null;
  }
  render(
    <ToastProvider>
      <Harness />
    </ToastProvider>,
  );
  return { onClose, onImported };
}

// A chosen file as the page reads it: its bytes (text as UTF-8, or the bytes given).
const fileOf = (name, content) => ({
  name,
  arrayBuffer: async () => (typeof content === 'string' ? new TextEncoder().encode(content) : content).buffer,
});

async function choose(file) {
  fireEvent.change(byId('ie-file'), { target: { files: [file] } });
  await screen.findByTestId('ie-summary');
}

const csvOf = (rows) => ['name,username,password,folder', ...rows].join('\n');

const warnings = () => screen.queryAllByTestId('ie-warning').map((w) => w.textContent);
const previewRows = () => within(byId('ie-preview')).getAllByRole('listitem').map((r) => r.textContent);

// A choice that reads the file again: at once the preview is busy and the import
// waits, then the new reading shows.
async function readAgain(change) {
  change();
  expect(byId('ie-summary').getAttribute('aria-busy')).toBe('true');
  expect(byId('ie-reading').textContent).toBe('Reading the file again…');
  expect(byId('ie-import').disabled).toBe(true);
  await waitFor(() => expect(byId('ie-summary').getAttribute('aria-busy')).toBe('false'));
  expect(byId('ie-reading').textContent).toBe('');
}

describe('frame', () => {
  it('opens on Import; the close button and the backdrop close it, a click inside does not', () => {
    mockBridge();
    const { onClose } = mount();
    expect(screen.getByRole('dialog').textContent).toContain('Import & Export');
    expect(byId('ie-tab-import').getAttribute('aria-selected')).toBe('true');
    expect(byId('ie-drop').textContent).toContain('Drop an export file here, or click to choose');
    fireEvent.click(byId('ie-drop'));
    fireEvent.click(screen.getByRole('dialog'));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('the backdrop closes it', () => {
    mockBridge();
    const { onClose } = mount();
    fireEvent.click(byId('ie-backdrop'));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(maybe('ie-dialog')).toBeNull();
  });

  it('keeps the import state when switching tabs', async () => {
    mockBridge();
    mount();
    await choose(fileOf('a.csv', csvOf(['A,u,p,'])));
    fireEvent.click(byId('ie-tab-export'));
    expect(maybe('ie-summary')).toBeNull();
    fireEvent.click(byId('ie-tab-import'));
    expect(byId('ie-format').textContent).toBe('CSV');
  });
});

describe('reading a file', () => {
  it('shows the badge, the count, the file name, the skipped rows and a preview of 12', async () => {
    mockBridge();
    mount();
    const rows = Array.from({ length: 14 }, (_, i) => `Site ${i},user${i},p${i},${i % 2 ? 'Work' : ''}`);
    rows.push(',,,Work');
    await choose(fileOf('export.csv', `${csvOf(rows)}\n,,,Home\n`));
    expect(byId('ie-summary').textContent).toBe('CSV 14 items found · export.csv');
    expect(byId('ie-skipped').textContent).toBe('2 empty row(s) skipped.');
    const preview = within(byId('ie-preview')).getAllByRole('listitem');
    expect(preview).toHaveLength(13);
    expect(preview[1].textContent).toBe('Site 1user1Work');
    expect(byId('ie-more').textContent).toBe('+2 more…');
    expect(byId('ie-import').textContent).toBe('Import 14 items');
    expect([...byId('ie-destination').options].map((o) => [o.value, o.textContent])).toEqual([
      ['recreate', "Recreate the source's folders"],
      ['root', 'The vault root (no folder)'],
      ['into:fo-home', 'Existing folder · HOME'],
      ['into:fo-old', 'Existing folder · Archive'],
    ]);
  });

  it('tags an entry with TOTP, its field count and its group, and falls back to its address or a dash', async () => {
    mockBridge();
    mount();
    const text = JSON.stringify({
      items: [
        { login: { username: '', totp: 'JBSWY3DPEHPK3PXP', uri: 'https://a.example' }, name: 'One', fields: [{ name: 'x', value: '1' }, { name: 'y', value: '2' }], folderId: 'f' },
        { name: 'Two', notes: 'n', type: 2 },
      ],
      folders: [{ id: 'f', name: 'Grp' }],
    });
    await choose(fileOf('bw.json', text));
    const [one, two] = within(byId('ie-preview')).getAllByRole('listitem');
    expect(one.textContent).toBe('Onehttps://a.exampleTOTP2fGrp');
    expect(two.textContent).toBe('Two—');
    expect(byId('ie-import').textContent).toBe('Import 2 items');
  });

  it('a file with one entry says "item"', async () => {
    mockBridge();
    mount();
    await choose(fileOf('one.csv', csvOf(['A,u,p,'])));
    expect(byId('ie-summary').textContent).toBe('CSV 1 item found · one.csv');
    expect(byId('ie-import').textContent).toBe('Import 1 item');
  });

  it('a layout problem shows its warning and nothing to import', async () => {
    mockBridge();
    mount();
    await choose(fileOf('empty.csv', '\uFEFF \n'));
    expect(byId('ie-warning').textContent).toBe('The file is empty.');
    expect(maybe('ie-preview')).toBeNull();
    expect(byId('ie-import').disabled).toBe(true);
    expect(byId('ie-import').textContent).toBe('Import 0 items');
  });

  it('rows wider than their header: one warning in the summary, the extra cells saved as hidden fields', async () => {
    const s = savingBridge();
    mount();
    const text = ['Title,Username', 'GitHub,octo,hunter2', 'Mail,ada,pw-2,JBSWY3DPEHPK3PXP', 'Bank,ada'].join('\n');
    await choose(fileOf('old.csv', text));
    expect(screen.getAllByTestId('ie-warning').map((w) => w.textContent)).toEqual([
      '2 row(s) had more cells than the header; the extra cells were kept as hidden fields.',
    ]);
    fireEvent.change(byId('ie-destination'), { target: { value: 'root' } });
    fireEvent.click(byId('ie-import'));
    await s.drain();
    expect(savedItems(s.bridge).map((i) => [i.name, i.username, i.fields])).toEqual([
      ['GitHub', 'octo', [{ label: 'Column 3', value: 'hunter2', hidden: true }]],
      [
        'Mail',
        'ada',
        [
          { label: 'Column 3', value: 'pw-2', hidden: true },
          { label: 'Column 4', value: 'JBSWY3DPEHPK3PXP', hidden: true },
        ],
      ],
      ['Bank', 'ada', []],
    ]);
  });

  it('a file without a header row: one warning, every cell saved as a hidden field', async () => {
    const s = savingBridge();
    mount();
    await choose(fileOf('plain.csv', ['GitHub,octo,hunter2', 'Mail,ada,pw-2'].join('\n')));
    expect(screen.getAllByTestId('ie-warning').map((w) => w.textContent)).toEqual([
      'The file has no header row; every cell was kept as a hidden field.',
    ]);
    fireEvent.change(byId('ie-destination'), { target: { value: 'root' } });
    fireEvent.click(byId('ie-import'));
    await s.drain();
    const hidden = (...values) => values.map((value, i) => ({ label: `Column ${i + 1}`, value, hidden: true }));
    expect(savedItems(s.bridge).map((i) => [i.name, i.username, i.password, i.fields])).toEqual([
      ['Untitled', '', '', hidden('GitHub', 'octo', 'hunter2')],
      ['Untitled', '', '', hidden('Mail', 'ada', 'pw-2')],
    ]);
  });

  // A headerless file whose first record is made of column words: the guess takes it
  // for a header, and the person importing says otherwise.
  it('the first-row switch reads the file again, and the import saves what is on screen', async () => {
    const s = savingBridge();
    mount();
    await choose(fileOf('plain.csv', ['Email,login,password,,', 'Mail,ada,m41l-pw,,', 'Bank,ada.l,b4nk-pw,,'].join('\n')));
    const box = screen.getByRole('checkbox', { name: 'The first row names the columns' });
    expect(box.checked).toBe(true);
    expect(byId('ie-first-row-note').textContent).toBe('Its cells were read as column names, not as an entry.');
    expect(byId('ie-summary').textContent).toBe('CSV 2 items found · plain.csv');
    expect(maybe('ie-warning')).toBeNull();

    box.focus();
    await readAgain(() => {
      fireEvent.click(box);
      // The choice shows at once; the old reading stays until the new one is done,
      // and every other control stays usable meanwhile.
      expect(box.checked).toBe(false);
      expect(byId('ie-summary').textContent).toBe('CSV 2 items found · plain.csv');
      expect([box, byId('ie-choose-another'), byId('ie-close')].map((el) => el.disabled)).toEqual([false, false, false]);
    });
    expect(document.activeElement).toBe(box);
    expect(byId('ie-first-row-note').textContent).toBe('It was read as an entry, like the rows under it.');
    expect(byId('ie-summary').textContent).toBe('CSV 3 items found · plain.csv');
    expect(byId('ie-warning').textContent).toBe('The file has no header row; every cell was kept as a hidden field.');
    expect(previewRows()).toEqual(['Untitled—3f', 'Untitled—3f', 'Untitled—3f']);
    expect(byId('ie-import').textContent).toBe('Import 3 items');

    fireEvent.change(byId('ie-destination'), { target: { value: 'root' } });
    fireEvent.click(byId('ie-import'));
    await s.drain();
    const hidden = (...values) => values.map((value, i) => ({ label: `Column ${i + 1}`, value, hidden: true }));
    expect(savedItems(s.bridge).map((i) => [i.name, i.username, i.password, i.fields])).toEqual([
      ['Untitled', '', '', hidden('Email', 'login', 'password')],
      ['Untitled', '', '', hidden('Mail', 'ada', 'm41l-pw')],
      ['Untitled', '', '', hidden('Bank', 'ada.l', 'b4nk-pw')],
    ]);
  });

  it('a first row read as an entry can be made the header', async () => {
    mockBridge();
    mount();
    await choose(fileOf('plain.csv', ['Website,user,letmein', 'Bank,ada,b4nk-pw'].join('\n')));
    const box = screen.getByRole('checkbox', { name: 'The first row names the columns' });
    expect(box.checked).toBe(false);
    expect(byId('ie-import').textContent).toBe('Import 2 items');
    box.focus();
    await readAgain(() => fireEvent.click(box));
    expect(box.checked).toBe(true);
    expect(document.activeElement).toBe(box);
    expect(maybe('ie-warning')).toBeNull();
    expect(previewRows()).toEqual(['bankada1f']);
    expect(byId('ie-import').textContent).toBe('Import 1 item');
  });

  // A file still being read while the drop zone takes another one, whose first row the
  // person then reads the other way: the first file, landing last, changes nothing.
  it('a slow read that lands after a later choice is dropped', async () => {
    mockBridge();
    mount();
    const slow = deferred();
    fireEvent.change(byId('ie-file'), { target: { files: [{ name: 'slow.csv', arrayBuffer: () => slow.promise }] } });
    await choose(fileOf('plain.csv', ['Website,user,letmein', 'Bank,ada,b4nk-pw'].join('\n')));
    await readAgain(() => fireEvent.click(byId('ie-first-row')));
    await act(async () => slow.resolve(new TextEncoder().encode(csvOf(['Slow,u,p,'])).buffer));
    expect(byId('ie-summary').textContent).toBe('CSV 1 item found · plain.csv');
    expect(byId('ie-first-row').checked).toBe(true);
    expect(previewRows()).toEqual(['bankada1f']);
  });

  it.each([
    ['a label/value export', 'Title,Field,Value,Note\nBank,Password,b4nk-pw,'],
    ['a JSON file', '[{"title":"Bank","password":"b4nk-pw"}]'],
  ])('%s has no first-row switch', async (_, text) => {
    mockBridge();
    mount();
    await choose(fileOf('f.txt', text));
    expect(byId('ie-import').textContent).toBe('Import 1 item');
    expect(screen.queryByRole('checkbox')).toBeNull();
  });

  it('reads a Windows-1252 file letter for letter and says so', async () => {
    const s = savingBridge();
    mount();
    // "name,password" / "Bank,Paßwört1" as a spreadsheet on Windows saves it.
    const bytes = Uint8Array.from([...'name,password\nBank,Pa\xdfw\xf6rt1\n'].map((c) => c.charCodeAt(0)));
    await choose(fileOf('bank.csv', bytes));
    expect(byId('ie-warning').textContent).toBe('The file is not UTF-8 text; it was read as Windows-1252 (Western European).');
    fireEvent.change(byId('ie-destination'), { target: { value: 'root' } });
    fireEvent.click(byId('ie-import'));
    await s.drain();
    expect(savedItems(s.bridge).map((i) => [i.name, i.password])).toEqual([['Bank', 'Paßwört1']]);
  });

  // Windows-1251 bytes written by hand: ASCII as is, Cyrillic А–я (U+0410–U+044F) as
  // 0xC0–0xFF.
  const cp1251 = (text) => Uint8Array.from([...text].map((c) => c.charCodeAt(0)).map((u) => (u >= 0x410 ? u - 0x350 : u)));
  const RUSSIAN = cp1251('Название,Логин,Пароль\r\nПочта,ada,пароль1');

  it('a file in a legacy character set names it in a select; another set reads the file again', async () => {
    const s = savingBridge();
    mount();
    await choose(fileOf('ru.csv', RUSSIAN));
    const select = byId('ie-charset');
    expect(screen.getByLabelText('Character set')).toBe(select);
    expect([...select.options].map((o) => [o.value, o.textContent])).toEqual(CHARACTER_SETS.map((c) => [c.id, c.label]));
    expect(select.value).toBe('windows-1251');
    expect(warnings()[0]).toContain('Windows-1251');
    expect(previewRows()).toEqual(['Почтаada']);

    select.focus();
    await readAgain(() => fireEvent.change(select, { target: { value: 'windows-1252' } }));
    expect(document.activeElement).toBe(select);
    expect(select.value).toBe('windows-1252');
    expect(warnings()[0]).toContain('Windows-1252');
    expect(previewRows()).not.toEqual(['Почтаada']);

    await readAgain(() => fireEvent.change(select, { target: { value: 'windows-1251' } }));
    expect(previewRows()).toEqual(['Почтаada']);
    fireEvent.change(byId('ie-destination'), { target: { value: 'root' } });
    fireEvent.click(byId('ie-import'));
    expect(select.disabled).toBe(true);
    await s.drain();
    expect(savedItems(s.bridge).map((i) => [i.name, i.username, i.password])).toEqual([['Почта', 'ada', 'пароль1']]);
  });

  it('a change of character set keeps the first-row choice, and the import saves what is on screen', async () => {
    const s = savingBridge();
    mount();
    await choose(fileOf('ru.csv', RUSSIAN));
    await readAgain(() => fireEvent.click(byId('ie-first-row')));
    await readAgain(() => fireEvent.change(byId('ie-charset'), { target: { value: 'windows-1252' } }));
    await readAgain(() => fireEvent.change(byId('ie-charset'), { target: { value: 'windows-1251' } }));
    expect(byId('ie-first-row').checked).toBe(false);
    expect(previewRows()).toEqual(['Untitled—3f', 'Untitled—3f']);
    fireEvent.change(byId('ie-destination'), { target: { value: 'root' } });
    fireEvent.click(byId('ie-import'));
    await s.drain();
    expect(savedItems(s.bridge).map((i) => i.fields.map((f) => f.value))).toEqual([
      ['Название', 'Логин', 'Пароль'],
      ['Почта', 'ada', 'пароль1'],
    ]);
  });

  // A reading again that throws: the busy state ends, the toast says why, and the
  // preview, the choices and the import stay as they were before the choice.
  it.each([
    ['the first-row switch', () => fireEvent.click(byId('ie-first-row')), (c) => c.firstRowIsHeader === false],
    [
      'the character set',
      () => fireEvent.change(byId('ie-charset'), { target: { value: 'windows-1252' } }),
      (c) => c.encoding === 'windows-1252',
    ],
  ])('a reading again by %s that throws says so and keeps the reading before', async (_, change, fails) => {
    const s = savingBridge();
    mount();
    await choose(fileOf('ru.csv', RUSSIAN));
    parseFault.when = fails;
    try {
      change();
      expect(byId('ie-reading').textContent).toBe('Reading the file again…');
      await waitFor(() => expect(toastTexts()).toEqual([['Could not read the file: out of memory', 'error']]));
    } finally {
      parseFault.when = null;
    }
    expect(byId('ie-summary').getAttribute('aria-busy')).toBe('false');
    expect(byId('ie-reading').textContent).toBe('');
    expect([byId('ie-first-row').checked, byId('ie-charset').value]).toEqual([true, 'windows-1251']);
    expect(previewRows()).toEqual(['Почтаada']);
    expect(byId('ie-import').disabled).toBe(false);
    fireEvent.change(byId('ie-destination'), { target: { value: 'root' } });
    fireEvent.click(byId('ie-import'));
    await s.drain();
    expect(savedItems(s.bridge).map((i) => [i.name, i.password])).toEqual([['Почта', 'пароль1']]);
  });

  it('a ZIP archive imports nothing and says what it is', async () => {
    mockBridge();
    mount();
    await choose(fileOf('vault.1pux', Uint8Array.from([0x50, 0x4b, 0x03, 0x04, 0x14, 0, 0, 0, 0x08, 0])));
    expect(byId('ie-summary').textContent).toBe('ZIP archive 0 items found · vault.1pux');
    expect(byId('ie-warning').textContent).toBe(
      "This is a ZIP archive (such as 1Password's .1pux or a zipped export), not a text export; export your vault from the other manager as CSV or JSON and choose that file.",
    );
    expect(byId('ie-import').disabled).toBe(true);
    expect(maybe('ie-preview')).toBeNull();
  });

  it('a file that cannot be read shows an error toast and keeps the drop zone', async () => {
    mockBridge();
    mount();
    fireEvent.change(byId('ie-file'), { target: { files: [{ name: 'x', arrayBuffer: () => Promise.reject(new Error('permission denied')) }] } });
    await waitFor(() => expect(toastTexts()).toEqual([['Could not read the file: permission denied', 'error']]));
    expect(maybe('ie-drop')).not.toBeNull();
  });

  // The importers are a chunk of their own, asked for as the tab opens: a file chosen
  // before they are there waits in the reading state; a load that fails says why, as
  // a read does, and the next file asks for them again.
  it('a file chosen while the importers load waits for them, busy, then shows', async () => {
    mockBridge();
    const gate = deferred();
    const load = vi.spyOn(importersChunk, 'load').mockImplementation(() => gate.promise);
    mount();
    expect(load).toHaveBeenCalledTimes(1);
    fireEvent.change(byId('ie-file'), { target: { files: [fileOf('a.csv', csvOf(['A,u,p,']))] } });
    await waitFor(() => expect(byId('ie-drop').getAttribute('aria-busy')).toBe('true'));
    expect(byId('ie-reading').textContent).toBe('Reading the file…');
    gate.resolve(await import('./importers/index.js'));
    await screen.findByTestId('ie-summary');
    expect(byId('ie-summary').textContent).toBe('CSV 1 item found · a.csv');
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('importers that fail to load end the busy state and say why; the next file loads them again', async () => {
    mockBridge();
    const failure = new Error('Importing a module script failed.');
    const load = vi.spyOn(importersChunk, 'load').mockImplementation(() => Promise.reject(failure));
    mount();
    fireEvent.change(byId('ie-file'), { target: { files: [fileOf('a.csv', csvOf(['A,u,p,']))] } });
    await waitFor(() =>
      expect(toastTexts()).toEqual([['Could not read the file: Importing a module script failed.', 'error']]),
    );
    expect(byId('ie-drop').getAttribute('aria-busy')).toBe('false');
    expect(byId('ie-reading').textContent).toBe('');
    load.mockRestore();
    await choose(fileOf('b.csv', csvOf(['B,u,p,'])));
    expect(byId('ie-summary').textContent).toBe('CSV 1 item found · b.csv');
  });

  it('reads a real file dropped on the zone, highlighting it while dragged over', async () => {
    mockBridge();
    mount();
    const zone = byId('ie-drop');
    fireEvent.dragOver(zone);
    expect(zone.className).toContain('over');
    fireEvent.dragLeave(zone);
    expect(zone.className).not.toContain('over');
    const file = new File(['name,url\nx,https://x.example\n'], 'drop.csv', { type: 'text/csv' });
    fireEvent.drop(zone, { dataTransfer: { files: [file, fileOf('second.csv', 'ignored')] } });
    await screen.findByTestId('ie-summary');
    expect(byId('ie-summary').textContent).toBe('CSV 1 item found · drop.csv');
  });

  it('"Choose another file" goes back to the drop zone', async () => {
    mockBridge();
    mount();
    await choose(fileOf('a.csv', csvOf(['A,u,p,'])));
    fireEvent.click(byId('ie-choose-another'));
    expect(maybe('ie-summary')).toBeNull();
    expect(byId('ie-drop')).toBeTruthy();
  });
});

// A bridge whose saves can be held and released one by one, and which fails the test
// if a second save starts while one is still running.
function savingBridge({ failItem = () => false, failFolder = () => false } = {}) {
  let running = 0;
  let maxRunning = 0;
  const held = [];
  let nextFolder = 1;
  const hold = (answer) => {
    running += 1;
    maxRunning = Math.max(maxRunning, running);
    const d = deferred();
    held.push(d);
    return d.promise.then(
      () => {
        running -= 1;
        return answer();
      },
      (err) => {
        running -= 1;
        throw err;
      },
    );
  };
  const bridge = mockBridge({
    save_folder: ({ id, name }) =>
      hold(() => {
        if (id !== null) throw 'folder id must be null';
        if (failFolder(name)) throw 'folder name is required';
        return `new-${nextFolder++}`;
      }),
    save_item: ({ item }) =>
      hold(() => {
        if (failItem(item)) throw 'name is required';
        return `id-${item.name}`;
      }),
  });
  return {
    bridge,
    maxRunning: () => maxRunning,
    // releases every held save, one at a time, until the loop stops asking
    async drain() {
      for (let i = 0; i < 1000; i += 1) {
        const d = held.shift();
        if (!d) {
          await act(async () => {
            await new Promise((r) => setTimeout(r, 0));
          });
          if (held.length === 0) return;
          continue;
        }
        await act(async () => {
          d.resolve();
          await new Promise((r) => setTimeout(r, 0));
        });
      }
    },
    async step() {
      await act(async () => {
        await new Promise((r) => setTimeout(r, 0));
        held.shift().resolve();
        await new Promise((r) => setTimeout(r, 0));
      });
    },
  };
}

const savedItems = (bridge) => bridge.callsOf('save_item').map((c) => c.args.item);

describe('saving', () => {
  it('recreates folders once per group, folded by case and blanks, reusing existing ones, one save at a time', async () => {
    const s = savingBridge({ failItem: (item) => item.name === 'x' });
    const { onImported } = mount();
    await choose(
      fileOf(
        'f.csv',
        csvOf(['a,u,p,Work', 'b,u,p, work ', 'c,u,p,home', 'd,u,p,', 'x,u,p,Work', 'e,u,p,Team/Sub', 'f,u,p,WORK']),
      ),
    );
    fireEvent.click(byId('ie-import'));
    await act(async () => {});
    expect(byId('ie-import').textContent).toBe('Importing…');
    expect(byId('ie-import').disabled).toBe(true);
    expect(byId('ie-choose-another').disabled).toBe(true);
    expect(byId('ie-progress-text').textContent).toBe('Importing 0 / 7…');
    await s.step(); // folder "Work"
    await s.step(); // item a
    expect(byId('ie-progress-text').textContent).toBe('Importing 1 / 7…');
    expect(byId('ie-progress').getAttribute('aria-valuenow')).toBe('1');
    expect(byId('ie-progress').firstChild.style.width).toBe('14%');
    await s.drain();

    expect(s.maxRunning()).toBe(1);
    expect(s.bridge.callsOf('save_folder').map((c) => c.args)).toEqual([
      { id: null, name: 'Work' },
      { id: null, name: 'Team/Sub' },
    ]);
    expect(savedItems(s.bridge).map((i) => [i.name, i.folderId])).toEqual([
      ['a', 'new-1'],
      ['b', 'new-1'],
      ['c', 'fo-home'],
      ['d', ''],
      ['x', 'new-1'],
      ['e', 'new-2'],
      ['f', 'new-1'],
    ]);
    // every call goes out in file order, each folder before its first item
    expect(s.bridge.calls.map((c) => c.command)).toEqual([
      'save_folder', 'save_item', 'save_item', 'save_item', 'save_item', 'save_item', 'save_folder', 'save_item', 'save_item',
    ]);
    expect(byId('ie-done-count').textContent).toBe('6');
    expect(byId('ie-done-view').textContent).toContain('items imported into your vault.');
    expect(toastTexts()).toEqual([['Imported 6 items, 1 failed', 'error']]);
    expect(onImported).toHaveBeenCalledTimes(1);
  });

  it('sends every imported value as a new personal login', async () => {
    const s = savingBridge();
    mount();
    await choose(fileOf('one.csv', 'name,url,username,password,totp,notes,fav,PIN\nA,https://a.example,u,p,JBSWY3DPEHPK3PXP,n,1,42\n'));
    fireEvent.change(byId('ie-destination'), { target: { value: 'root' } });
    fireEvent.click(byId('ie-import'));
    await s.drain();
    expect(savedItems(s.bridge)).toEqual([
      {
        id: null,
        sharedFolderId: null,
        type: 'login',
        name: 'A',
        username: 'u',
        password: 'p',
        url: 'https://a.example',
        notes: 'n',
        totp: 'JBSWY3DPEHPK3PXP',
        favorite: true,
        folderId: '',
        fields: [{ label: 'PIN', value: '42', hidden: true }],
        passwordHistory: [],
        data: {},
        createdAt: '',
        updatedAt: '',
      },
    ]);
    expect(toastTexts()).toEqual([['Imported 1 item', 'info']]);
    expect(byId('ie-done-view').textContent).toContain('item imported into your vault.');
  });

  it('restores the kind, values and password history of our own export', async () => {
    const s = savingBridge();
    mount();
    const history = [
      { password: 'pin-2', changedAt: '1700000000002' },
      { password: 'pin-1', changedAt: '1700000000001' },
    ];
    const doc = {
      format: 'tarnwell',
      version: 1,
      items: [
        { name: 'Visa', username: '', password: '', url: '', notes: '', totp: '', favorite: false, folder: '', fields: [], type: 'card', data: { number: '4111', cvv: '123' } },
        { name: 'Mail', username: 'ada', password: 'pw-3', url: '', notes: '', totp: '', favorite: false, folder: '', fields: [], type: 'login', data: {}, passwordHistory: history },
      ],
    };
    await choose(fileOf('tarnwell-export-2026-01-01.json', JSON.stringify(doc, null, 2)));
    expect(byId('ie-format').textContent).toBe('Tarnwell (JSON)');
    fireEvent.click(byId('ie-import'));
    await s.drain();
    const [card, login] = savedItems(s.bridge);
    expect([card.type, card.data, card.passwordHistory]).toEqual(['card', { number: '4111', cvv: '123' }, []]);
    expect([login.password, login.passwordHistory]).toEqual(['pw-3', history]);
  });

  it('"root" and an existing folder put every entry there and create no folder', async () => {
    for (const [value, folderId] of [
      ['root', ''],
      ['into:fo-old', 'fo-old'],
    ]) {
      const s = savingBridge();
      const view = mount();
      await choose(fileOf('f.csv', csvOf(['a,u,p,Work', 'b,u,p,'])));
      fireEvent.change(byId('ie-destination'), { target: { value } });
      fireEvent.click(byId('ie-import'));
      await s.drain();
      expect(s.bridge.callsOf('save_folder')).toEqual([]);
      expect(savedItems(s.bridge).map((i) => i.folderId)).toEqual([folderId, folderId]);
      fireEvent.click(byId('ie-done'));
      expect(view.onClose).toHaveBeenCalledTimes(1);
    }
  });

  it('a folder that cannot be created puts that entry at the root; the next entry of the group tries again', async () => {
    // "Bad" always fails; "Flaky" fails its first attempt only.
    let flaky = 0;
    const s = savingBridge({ failFolder: (name) => name.toLowerCase() === 'bad' || (name === 'Flaky' && (flaky += 1) === 1) });
    mount();
    await choose(fileOf('f.csv', csvOf(['a,u,p,Bad', 'b,u,p,bad', 'c,u,p,Flaky', 'd,u,p,flaky', 'e,u,p,FLAKY', 'f,u,p,Good'])));
    fireEvent.click(byId('ie-import'));
    await s.drain();
    expect(s.bridge.callsOf('save_folder').map((c) => c.args.name)).toEqual(['Bad', 'bad', 'Flaky', 'flaky', 'Good']);
    expect(savedItems(s.bridge).map((i) => [i.name, i.folderId])).toEqual([
      ['a', ''],
      ['b', ''],
      ['c', ''],
      ['d', 'new-1'],
      ['e', 'new-1'],
      ['f', 'new-2'],
    ]);
    expect(toastTexts()).toEqual([['Imported 6 items', 'info']]);
  });

  it('goes on after the dialog is closed, then reports and calls onImported', async () => {
    const s = savingBridge();
    const { onImported, onClose } = mount();
    await choose(fileOf('f.csv', csvOf(['a,u,p,', 'b,u,p,', 'c,u,p,'])));
    fireEvent.click(byId('ie-import'));
    await s.step();
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(maybe('ie-dialog')).toBeNull();
    expect(onImported).not.toHaveBeenCalled();
    await s.drain();
    expect(savedItems(s.bridge).map((i) => i.name)).toEqual(['a', 'b', 'c']);
    expect(toastTexts()).toEqual([['Imported 3 items', 'info']]);
    expect(onImported).toHaveBeenCalledTimes(1);
  });

  it('a second click while saving starts nothing', async () => {
    const s = savingBridge();
    mount();
    await choose(fileOf('f.csv', csvOf(['a,u,p,'])));
    fireEvent.click(byId('ie-import'));
    fireEvent.click(byId('ie-import'));
    await s.drain();
    expect(savedItems(s.bridge)).toHaveLength(1);
  });
});

describe('export', () => {
  const ITEMS = {
    b: { id: 'b', type: 'card', name: 'Visa', username: '', password: '', url: '', notes: 'n', totp: '', favorite: false, folderId: 'fo-home', sharedFolderId: null, fields: [], data: { number: '4111' } },
    a: { id: 'a', type: 'login', name: 'Mail', username: 'ada', password: 'pw', url: 'https://m.example', notes: '', totp: '', favorite: true, folderId: '', sharedFolderId: null, fields: [{ label: 'PIN', value: '1', hidden: true }], data: {} },
  };

  function exportBridge(extra = {}) {
    return mockBridge({
      list_items: [{ id: 'b' }, { id: 'a' }],
      get_item: ({ id }) => ITEMS[id],
      save_export: ({ filename }) => `/home/ada/Downloads/${filename}`,
      ...extra,
    });
  }

  it('shows the format choice and the plaintext warning', () => {
    mockBridge();
    mount();
    fireEvent.click(byId('ie-tab-export'));
    expect([...byId('ie-export-format').options].map((o) => [o.value, o.textContent])).toEqual([
      ['json', 'Tarnwell JSON — complete (custom fields, TOTP, folders)'],
      ['csv', 'CSV — Bitwarden-compatible, re-imports into most managers'],
    ]);
    expect(byId('ie-export-warning').textContent).toBe(
      'An export is unencrypted plaintext — every password is readable by anyone who opens the file. It saves to your Downloads folder; delete it once you have moved it somewhere safe.',
    );
    expect(byId('ie-export-warning').querySelector('b').textContent).toBe('unencrypted plaintext');
  });

  it('writes the JSON file through save_export, then reports the path and closes', async () => {
    const bridge = exportBridge();
    const { onClose } = mount();
    fireEvent.click(byId('ie-tab-export'));
    fireEvent.click(byId('ie-export'));
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    expect(bridge.calls.map((c) => [c.command, c.args.id])).toEqual([
      ['list_items', undefined],
      ['get_item', 'b'],
      ['get_item', 'a'],
      ['save_export', undefined],
    ]);
    const [{ args }] = bridge.callsOf('save_export');
    expect(args.filename).toBe(exportFileName('json'));
    const doc = JSON.parse(args.contents);
    expect(doc.items.map((i) => [i.name, i.folder, i.type, i.data])).toEqual([
      ['Visa', 'HOME', 'card', { number: '4111' }],
      ['Mail', '', 'login', {}],
    ]);
    expect(toastTexts()).toEqual([[`Exported 2 items → /home/ada/Downloads/${exportFileName('json')}`, 'info']]);
  });

  it('writes CSV when chosen', async () => {
    const bridge = exportBridge({ list_items: [{ id: 'a' }] });
    mount();
    fireEvent.click(byId('ie-tab-export'));
    fireEvent.change(byId('ie-export-format'), { target: { value: 'csv' } });
    fireEvent.click(byId('ie-export'));
    await waitFor(() => expect(bridge.callsOf('save_export')).toHaveLength(1));
    const [{ args }] = bridge.callsOf('save_export');
    expect(args.filename).toBe(exportFileName('csv'));
    expect(args.contents).toBe(
      'folder,favorite,type,name,notes,fields,login_uri,login_username,login_password,login_totp\r\n,1,login,Mail,,PIN: 1,https://m.example,ada,pw,',
    );
    await waitFor(() => expect(toastTexts()[0][0]).toMatch(/^Exported 1 item → /));
  });

  it('an empty vault still writes a file', async () => {
    const bridge = exportBridge({ list_items: [] });
    mount();
    fireEvent.click(byId('ie-tab-export'));
    fireEvent.click(byId('ie-export'));
    await waitFor(() => expect(toastTexts()).toHaveLength(1));
    expect(JSON.parse(bridge.callsOf('save_export')[0].args.contents).items).toEqual([]);
    expect(toastTexts()[0][0]).toMatch(/^Exported 0 items → /);
  });

  it.each([
    ['save_export is missing from this build', { save_export: undefined }, 'save_export is not available in this build'],
    ['save_export fails', { save_export: () => Promise.reject('invalid filename') }, 'invalid filename'],
    ['a read fails', { get_item: () => Promise.reject('item not found') }, 'item not found'],
    ['listing fails', { list_items: () => Promise.reject('vault is locked') }, 'vault is locked'],
  ])('%s: the sentence as an error toast, the dialog stays', async (_, handlers, sentence) => {
    exportBridge(handlers);
    const { onClose } = mount();
    fireEvent.click(byId('ie-tab-export'));
    fireEvent.click(byId('ie-export'));
    await waitFor(() => expect(toastTexts()).toEqual([[sentence, 'error']]));
    expect(onClose).not.toHaveBeenCalled();
    expect(byId('ie-export').disabled).toBe(false);
    expect(byId('ie-export').textContent).toBe('Export vault');
  });

  it('disables both buttons while it runs, and one click exports once', async () => {
    const gate = deferred();
    const bridge = exportBridge({ list_items: () => gate.promise });
    mount();
    fireEvent.click(byId('ie-tab-export'));
    fireEvent.click(byId('ie-export'));
    fireEvent.click(byId('ie-export'));
    await act(async () => {});
    expect(byId('ie-export').textContent).toBe('Exporting…');
    expect(byId('ie-export').disabled).toBe(true);
    expect(byId('ie-export-cancel').disabled).toBe(true);
    expect(byId('ie-export-format').disabled).toBe(true);
    await act(async () => gate.resolve([]));
    await waitFor(() => expect(bridge.callsOf('save_export')).toHaveLength(1));
    expect(bridge.callsOf('list_items')).toHaveLength(1);
  });

  it('Cancel closes the dialog', () => {
    mockBridge();
    const { onClose } = mount();
    fireEvent.click(byId('ie-tab-export'));
    fireEvent.click(byId('ie-export-cancel'));
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
