// The page in the grown-up's language: the first of the browser's
// languages (navigator.languages) that the game has, else English. It sets
// the page's language, title and description, gives the page's scripts its
// texts (bloomLang.t), and tells the game which pictures of text to show
// (their package is the only one of its kind the page fetches).
// platform/web/pack.js fills in the texts of every language from the
// catalogue (po/*.po) when it builds the page.
'use strict';
(function () {
  var kTexts = { '__BLOOM_TEXTS__': {} };  // language -> { English text -> its translation }
  var codes = Object.keys(kTexts);

  // "pt-BR" -> "pt_BR"; its language alone, "pt", matches the one Portuguese there is.
  function pick(tags) {
    for (var i = 0; i < tags.length; ++i) {
      var parts = String(tags[i] || '').split(/[-_]/);
      var lang = parts[0].toLowerCase();
      var whole = lang + (parts[1] ? '_' + parts[1].toUpperCase() : '');
      if (lang === 'en') return 'en';
      if (codes.indexOf(whole) >= 0) return whole;
      for (var k = 0; k < codes.length; ++k)
        if (codes[k].split('_')[0] === lang) return codes[k];
    }
    return 'en';
  }

  var asked = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language];
  var code = pick(asked);
  var texts = kTexts[code] || {};
  function t(text) {
    return texts[text] || text;
  }

  document.documentElement.lang = code.replace('_', '-');
  document.title = t(document.title);
  var description = document.querySelector('meta[name="description"]');
  if (description) description.setAttribute('content', t(description.getAttribute('content')));

  window.bloomLang = {
    code: code,
    t: t,
    // The page's list of packages (packages.json) without the pictures of
    // text of the other languages: screens that need "words" get this one's.
    packagesFor: function (list) {
      var mine = 'words-' + code;
      var others = function (name) { return /^words-/.test(name) && name !== mine; };
      var screens = {};
      Object.keys(list.screens).forEach(function (s) {
        screens[s] = list.screens[s].map(function (n) { return n === 'words' ? mine : n; });
      });
      return Object.assign({}, list, {
        order: list.order.filter(function (n) { return !others(n); }),
        screens: screens,
        packages: list.packages.filter(function (p) { return !others(p.name); }),
      });
    },
  };
})();
