import fs from 'fs';
const m = await import(process.argv[3] || new URL('../../../../frontend/src/transfer/importers/index.js', import.meta.url).href);
const f = process.argv[2]; const r = m.parseImportBytes(new Uint8Array(fs.readFileSync('inputs/'+f)), f.replace(/^\d+-/,''));
console.log(r.format, JSON.stringify(r.warnings), r.skipped);
for (const it of r.items) console.log(JSON.stringify({n:it.name,u:it.username,p:it.password,url:it.url,notes:it.notes,t:it.totp,g:it.group,f:it.fields,h:it.passwordHistory,d:it.data}));
