#!/usr/bin/env bash
# The grown-ups' texts: every language of the catalogue (po/*.po) is sound
# gettext, has every text of po/bloom.pot and nothing else, and translates
# all of them (but the game's name, which stays).
#   catalogue_test.sh PO_DIR
set -uo pipefail
dir="$1"
status=0
fail() { echo "FAIL: $*"; status=1; }
for po in "$dir"/*.po; do
  lang="$(basename "$po" .po)"
  msgfmt -c -o /dev/null "$po" 2>/tmp/catalogue.$$ || fail "$lang: $(cat /tmp/catalogue.$$)"
  msgcmp --use-untranslated "$po" "$dir/bloom.pot" 2>/tmp/catalogue.$$ || fail "$lang lacks texts of bloom.pot: $(cat /tmp/catalogue.$$)"
  msgcmp --use-untranslated "$dir/bloom.pot" "$po" 2>/tmp/catalogue.$$ ||
    fail "$lang has texts bloom.pot has not: $(cat /tmp/catalogue.$$)"
  untranslated="$(msgattrib --untranslated --no-obsolete "$po" | grep '^msgid "' | grep -v '^msgid ""$' | grep -vx 'msgid "Bloom"')"
  [ -z "$untranslated" ] || fail "$lang leaves untranslated: $untranslated"
  fuzzy="$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid "[^"]')"
  [ "$fuzzy" -eq 0 ] || fail "$lang has $fuzzy fuzzy texts"
done
rm -f /tmp/catalogue.$$
[ $status -eq 0 ] && echo "catalogue: every language has every text"
exit $status
