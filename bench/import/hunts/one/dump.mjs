import fs from 'node:fs';
import * as imp from '../../../../frontend/src/transfer/importers/index.js';
for (const f of process.argv.slice(2)) { const r = imp.parseImportBytes(new Uint8Array(fs.readFileSync('inputs/' + f)), f);
 console.log('== ' + f, r.format, r.characterSet || '', JSON.stringify(r.warnings));
 for (const it of r.items) { const { type, data, favorite, ...o } = it; if (!o.passwordHistory.length) delete o.passwordHistory; for (const k of Object.keys(o)) if (o[k] === '' ) delete o[k]; if (!o.fields.length) delete o.fields; else o.fields = o.fields.map(x => `${x.hidden ? '*' : ''}${x.label}=${JSON.stringify(x.value)}`); console.log(JSON.stringify(o)); } }
