"""The program's words in the language of a locale, as the bus tests expect
to read them: taken from the program's own translation files
(translations/tessivarne_LANGUAGE.ts), so that the tests hold what the
program shows against what its translators wrote, and English (the sources'
own words) where a locale's language has no file.

    w = Words("de_DE")
    w("Velocity")                          # "Geschwindigkeit"
    w("&File")                             # "Datei": as the bus names it, without the mnemonic's &
    w.plural("%n decimal places", 12)      # "12 Nachkommastellen"
    w.mnemonic("&View")                    # "a", the key of "&Ansicht"
    w.language                             # "de"
"""
import os
import xml.etree.ElementTree as ET

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def strip_mnemonic(text):
    """A text as a screen reader is told it: without the & of its mnemonic."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


class Words:
    def __init__(self, locale):
        self.language = locale.split("_")[0].split(".")[0]
        self.singular = {}  # source -> translation
        self.forms = {}     # source -> [plural forms]
        path = os.path.join(TRANSLATIONS, f"tessivarne_{self.language}.ts")
        if not os.path.exists(path):
            self.language = "en"
            return
        for message in ET.parse(path).getroot().iter("message"):
            source = message.find("source").text
            translation = message.find("translation")
            if message.get("numerus") == "yes":
                self.forms[source] = [form.text for form in translation.iter("numerusform")]
            else:
                self.singular[source] = translation.text

    def __call__(self, source):
        """The text in the language, as the bus names it (no & of a mnemonic)."""
        return strip_mnemonic(self.singular.get(source, source))

    def mnemonic(self, source):
        """The key of a text's mnemonic in the language, lower case: "a" for
        "&Ansicht"."""
        text = self.singular.get(source, source).replace("&&", "")
        return text[text.index("&") + 1].lower()

    def plural(self, source, n):
        """A count's text with %n, in the form the language takes for n."""
        forms = self.forms.get(source)
        if not forms:
            text = source
        else:
            # Qt's rules for the languages the program has.
            one = n <= 1 if self.language == "fr" else n == 1
            text = forms[0 if one or len(forms) == 1 else 1]
        return text.replace("%n", str(n))
