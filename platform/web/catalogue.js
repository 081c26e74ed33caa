// Reads the grown-ups' texts of the catalogue (po/*.po, gettext's files,
// one a language) for the page's build: pack.js gives the page the texts it
// shows in every language.
'use strict';
const fs = require('fs');
const path = require('path');

function unquote(line) {
  const m = /^"(.*)"\s*$/.exec(line);
  if (!m) throw new Error('not a quoted text: ' + line);
  return m[1].replace(/\\(.)/g, (_, c) => ({ n: '\n', t: '\t', '"': '"', '\\': '\\' })[c] || c);
}

// { "context\u0004text" or "text": translation } of one file; fuzzy and
// untranslated entries are left out (the English text stands for them).
function readPo(file) {
  const out = {};
  let entry = {}, field = null, fuzzy = false;
  const flush = () => {
    if (entry.msgid && entry.msgstr && !fuzzy)
      out[entry.msgctxt ? entry.msgctxt + '\u0004' + entry.msgid : entry.msgid] = entry.msgstr;
    entry = {};
    field = null;
    fuzzy = false;
  };
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.replace(/\r$/, '').trim();
    if (!line) { flush(); continue; }
    if (line.startsWith('#')) {
      if (/^#,.*\bfuzzy\b/.test(line)) fuzzy = true;
      continue;
    }
    const m = /^(msgctxt|msgid|msgstr)\s+(".*")$/.exec(line);
    if (m) {
      if (m[1] !== 'msgstr' && field === 'msgstr') flush();
      field = m[1];
      entry[field] = unquote(m[2]);
    } else if (field) {
      entry[field] += unquote(line);
    }
  }
  flush();
  return out;
}

// Every language of the catalogue folder: { code: texts }, English ({}) first.
function readCatalogue(dir) {
  const out = { en: {} };
  for (const f of fs.readdirSync(dir).filter((f) => f.endsWith('.po')).sort())
    out[path.basename(f, '.po')] = readPo(path.join(dir, f));
  return out;
}

module.exports = { readPo, readCatalogue };
