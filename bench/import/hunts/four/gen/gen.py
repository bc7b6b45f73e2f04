# python3 gen.py : writes every input file under ../inputs and ../expect.json
import json, os, shutil, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common
shutil.rmtree(common.OUT, ignore_errors=True)
os.makedirs(common.OUT)
import managers_csv, sheets, managers_json, authenticators, textfiles, markdown, codes_and_stores  # noqa: E401,F401
import wave2_text, wave2_sheets, wave2_more  # noqa: E401,F401
import wave3, wave4  # noqa: E401,F401
import titles  # noqa: E401,F401  (last: adds names to earlier entries)
with open(os.path.join(common.OUT, '..', 'expect.json'), 'w', encoding='utf-8') as f:
    json.dump(common.ENTRIES, f, ensure_ascii=False, indent=1)
print(len(common.ENTRIES), 'inputs')
