// The page's own script and style sheet without their comments and indentation, as the
// page is put together: the sources keep their comments, the page does not pay for them.
"use strict";
const acorn = require("acorn");

// The parser's tokens, each with its kind, its value and its place in the text.
const tokenek = (szoveg) => {
  const lista = [];
  acorn.parse(szoveg, { ecmaVersion: "latest", sourceType: "script", onToken: lista });
  return lista;
};

// Between two tokens stand only blanks and comments. The language cares only whether such a
// gap holds a line's end (where a semicolon may be understood, or a `return` ends) and
// whether it is empty at all, so each gap becomes one line end, one space or nothing.
const hezag = (resz) => {
  if (resz === "") {
    return "";
  }
  return /[\n\r\u2028\u2029]/.test(resz) ? "\n" : " ";
};

// Tokens that must come out the same, in the same order: a self-check that no change to a
// gap ever changed the script.
const kulcs = (t) =>
  t.type.label + " " + (t.value instanceof Object ? t.value.pattern + "/" + t.value.flags
                                                    : String(t.value));
const azonosak = (a, b) => a.length === b.length && a.every((t, i) => kulcs(t) === kulcs(b[i]));

const js = (szoveg) => {
  const eredeti = tokenek(szoveg);
  let ki = "";
  let hol = 0;
  for (const t of eredeti) {
    ki += (hol === 0 ? "" : hezag(szoveg.slice(hol, t.start))) + szoveg.slice(t.start, t.end);
    hol = t.end;
  }
  ki += "\n";
  if (!azonosak(eredeti, tokenek(ki))) {
    throw new Error("tomor.js: the script changed when its comments were taken out");
  }
  return ki;
};

// A style sheet: comments go outside strings; a comment between two things that no blank
// separates stays as an empty one, which still keeps them apart; each run of blanks
// becomes one line end or one space.
const ures = (c) => c === undefined || /\s/.test(c);
const css = (szoveg) => {
  let ki = "";
  let i = 0;
  while (i < szoveg.length) {
    const c = szoveg[i];
    if (c === '"' || c === "'") {
      let j = i + 1;
      while (j < szoveg.length && szoveg[j] !== c) {
        j += szoveg[j] === "\\" ? 2 : 1;
      }
      ki += szoveg.slice(i, j + 1);
      i = j + 1;
    } else if (szoveg.startsWith("/*", i)) {
      const vege = szoveg.indexOf("*/", i + 2);
      if (vege < 0) {
        throw new Error("tomor.js: a comment in the style sheet has no end");
      }
      i = vege + 2;
      if (!ures(ki[ki.length - 1]) && !ures(szoveg[i]) && !szoveg.startsWith("/*", i)) {
        ki += "/**/";
      }
    } else if (/\s/.test(c)) {
      let j = i;
      while (j < szoveg.length && /\s/.test(szoveg[j])) {
        j++;
      }
      const ujSor = /\n/.test(szoveg.slice(i, j));
      i = j;
      // A blank where a comment was taken out and another blank follows adds nothing.
      if (ures(ki[ki.length - 1]) && ki.length > 0) {
        if (ujSor && ki[ki.length - 1] === " ") {
          ki = ki.slice(0, -1) + "\n";
        }
        continue;
      }
      ki += ujSor ? "\n" : " ";
    } else {
      ki += c;
      i++;
    }
  }
  return ki;
};

module.exports = { js, css };
