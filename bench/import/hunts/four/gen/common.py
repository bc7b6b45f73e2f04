import csv, io, json, os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', 'inputs'))
ENTRIES = []


def csvtext(rows, sep=',', quote_all=False, eol='\n'):
    buf = io.StringIO()
    w = csv.writer(buf, delimiter=sep, quoting=csv.QUOTE_ALL if quote_all else csv.QUOTE_MINIMAL,
                   lineterminator=eol)
    for r in rows:
        w.writerow(r)
    return buf.getvalue()


def add(file, content, about, encoding='utf-8', bom=False, secrets=(), keep=(), pw=(), totp=(),
        count=None, refuse=False, as_name=None, names=()):
    """Write one input file and record what a careful person expects of it."""
    assert all(e['file'] != file for e in ENTRIES), file
    if isinstance(content, bytes):
        data = content
    else:
        if encoding == 'utf-16-le':
            data = (b'\xff\xfe' if bom else b'') + content.encode('utf-16-le')
        else:
            data = (b'\xef\xbb\xbf' if bom else b'') + content.encode(encoding)
    with open(os.path.join(OUT, file), 'wb') as f:
        f.write(data)
    e = {'file': file}
    if as_name:
        e['as'] = as_name
    e['about'] = about
    e['secrets'] = list(secrets)
    e['keep'] = list(keep)
    e['pw'] = [list(p) for p in pw]
    e['totp'] = [list(t) for t in totp]
    if names:
        e['names'] = list(names)
    if count is not None:
        e['count'] = count
    e['refuse'] = refuse
    ENTRIES.append(e)


def jdump(obj, indent=2):
    return json.dumps(obj, ensure_ascii=False, indent=indent)
