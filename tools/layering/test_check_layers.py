#!/usr/bin/env python3
"""Tests of check-layers on small source trees made in a temporary folder.

Run all: test_check_layers.py; one: test_check_layers.py Pruefung.test_name.
The script under test is the one beside this file, or $CHECK_LAYERS.
"""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HIER = os.path.dirname(os.path.abspath(__file__))
SKRIPT = os.environ.get('CHECK_LAYERS', os.path.join(HIER, 'check-layers'))

SCHICHTEN = textwrap.dedent('''\
    # Architektur
    <!-- layers -->
    - Unten: Basis
    - Mitte: Links Rechts
    - Oben: Oben
    <!-- /layers -->
    ''')


class Pruefung(unittest.TestCase):
    def baum(self, dateien):
        """A checkout with the layer block above and the given files (path below
        the checkout -> text); returns its folder."""
        ordner = tempfile.mkdtemp(prefix='check-layers-')
        self.addCleanup(lambda: subprocess.run(['rm', '-rf', ordner], check=True))
        alle = {'docs/architektur.md': SCHICHTEN}
        alle.update(dateien)
        for pfad, text in alle.items():
            ziel = os.path.join(ordner, pfad)
            os.makedirs(os.path.dirname(ziel), exist_ok=True)
            with open(ziel, 'w', encoding='utf-8') as f:
                f.write(text)
        return ordner

    def lauf(self, dateien):
        return subprocess.run([sys.executable, SKRIPT, self.baum(dateien)], capture_output=True, text=True)

    def pruefe(self, dateien):
        r = self.lauf(dateien)
        return r.returncode, r.stdout.splitlines()

    def test_clean_tree_passes(self):
        # Own header, a header of the same layer and of a lower one, system
        # headers in <...>: no fault.
        rc, zeilen = self.pruefe({
            'src/Basis/a.h': '#pragma once\n#include <vector>\n',
            'src/Basis/a.cpp': '#include "Basis/a.h"\n#include <wx/string.h>\n',
            'src/Links/l.h': '#include "Basis/a.h"\n',
            'src/Links/l.cpp': '#include "Links/l.h"\n#include "Rechts/r.h"\n',
            'src/Rechts/r.h': '#include "Basis/a.h"\n',
            'src/Oben/o.cpp': '#include "Links/l.h"\n#include <string>\n',
            'tests/Basis/a_test.cpp': '#include "Basis/a.h"\n#include <gtest/gtest.h>\n',
        })
        self.assertEqual(zeilen, [])
        self.assertEqual(rc, 0)

    def test_circle_inside_a_folder_counts_a_cpp_with_its_header(self):
        # No header includes another: the circle runs through the .cpp files,
        # each counted with its own header.
        rc, zeilen = self.pruefe({
            'src/Basis/a.h': '#pragma once\n',
            'src/Basis/a.cpp': '#include "Basis/a.h"\n#include "Basis/b.h"\n',
            'src/Basis/b.h': '#pragma once\n',
            'src/Basis/b.cpp': '#include "Basis/b.h"\n\n#include "Basis/a.h"\n',
            'src/Basis/c.cpp': '#include "Basis/a.h"\n',
        })
        self.assertEqual(zeilen, [
            'src/Basis/a.cpp:2: include circle: Basis/a -> Basis/b -> Basis/a '
            '(src/Basis/a.cpp:2, src/Basis/b.cpp:3); '
            'its files: src/Basis/a.cpp src/Basis/a.h src/Basis/b.cpp src/Basis/b.h',
        ])
        self.assertEqual(rc, 1)

    def test_circle_across_folders_of_one_layer_names_every_member(self):
        rc, zeilen = self.pruefe({
            'src/Links/l.h': '#include "Rechts/r.h"\n',
            'src/Rechts/r.h': '#pragma once\n',
            'src/Rechts/r.cpp': '#include "Rechts/r.h"\n#include "Rechts/s.h"\n',
            'src/Rechts/s.h': '#include "Links/l.h"\n',
        })
        self.assertEqual(zeilen, [
            'src/Links/l.h:1: include circle: Links/l -> Rechts/r -> Rechts/s -> Links/l '
            '(src/Links/l.h:1, src/Rechts/r.cpp:2, src/Rechts/s.h:1); '
            'its files: src/Links/l.h src/Rechts/r.cpp src/Rechts/r.h src/Rechts/s.h',
        ])
        self.assertEqual(rc, 1)

    def test_project_header_in_angle_brackets_is_a_fault_and_checked_like_a_quoted_one(self):
        # <Basis/a.h> names a project header: reported, and it still closes the
        # circle; <Oben/o.h> from a lower layer is upward as well.
        rc, zeilen = self.pruefe({
            'src/Basis/a.h': '#pragma once\n',
            'src/Basis/a.cpp': '#include "Basis/a.h"\n#include "Basis/b.h"\n#include <Oben/o.h>\n',
            'src/Basis/b.h': '#pragma once\n',
            'src/Basis/b.cpp': '# include <Basis/a.h>\n',
            'src/Oben/o.h': '#pragma once\n',
            'tests/Basis/b_test.cpp': '#include <Basis/a.h>\n#include <gtest/gtest.h>\n',
        })
        self.assertEqual(zeilen, [
            'src/Basis/a.cpp:3: includes the project header <Oben/o.h> with angle brackets; '
            'project headers are included with quotes',
            'src/Basis/a.cpp:3: includes "Oben/o.h" from layer "Oben" above its own layer "Unten"',
            'src/Basis/b.cpp:1: includes the project header <Basis/a.h> with angle brackets; '
            'project headers are included with quotes',
            'src/Basis/a.cpp:2: include circle: Basis/a -> Basis/b -> Basis/a '
            '(src/Basis/a.cpp:2, src/Basis/b.cpp:1); '
            'its files: src/Basis/a.cpp src/Basis/a.h src/Basis/b.cpp src/Basis/b.h',
            'tests/Basis/b_test.cpp:1: includes the project header <Basis/a.h> with angle brackets; '
            'project headers are included with quotes',
        ])
        self.assertEqual(rc, 1)

    def test_window_folder_stands_in_its_folders_layer(self):
        # A Fenster subfolder includes its folder, the folders beside it and
        # the layers below, and its own layer and those above include it; a
        # lower layer and a lower layer's Fenster folder do not reach it, and a
        # Fenster folder of a folder without a layer has none either.
        rc, zeilen = self.pruefe({
            'src/Basis/a.h': '#pragma once\n',
            'src/Basis/c.cpp': '#include "Basis/a.h"\n#include "Links/Fenster/f.h"\n',
            'src/Links/l.h': '#include "Basis/a.h"\n',
            'src/Links/k.cpp': '#include "Links/l.h"\n#include "Links/Fenster/f.h"\n',
            'src/Links/Fenster/f.h': '#include "Links/l.h"\n#include "Rechts/r.h"\n#include "Rechts/Fenster/g.h"\n',
            'src/Rechts/r.h': '#include "Basis/a.h"\n',
            'src/Rechts/Fenster/g.h': '#include "Basis/a.h"\n',
            'src/Basis/Fenster/b.h': '#include "Basis/a.h"\n#include "Links/l.h"\n#include "Oben/Fenster/o.h"\n',
            'src/Oben/o.cpp': '#include "Links/Fenster/f.h"\n#include "Basis/Fenster/b.h"\n',
            'src/Oben/Fenster/o.h': '#pragma once\n',
            'src/Nirgends/Fenster/n.h': '#pragma once\n',
        })
        self.assertEqual(zeilen, [
            'src/Basis/c.cpp:2: includes "Links/Fenster/f.h" from layer "Mitte" above its own layer "Unten"',
            'src/Basis/Fenster/b.h:2: includes "Links/l.h" from layer "Mitte" above its own layer "Unten"',
            'src/Basis/Fenster/b.h:3: includes "Oben/Fenster/o.h" from layer "Oben" above its own layer "Unten"',
            'src/Nirgends/Fenster/n.h: folder "Nirgends/Fenster" belongs to no layer (docs/architektur.md)',
        ])
        self.assertEqual(rc, 1)

    def test_family_window_folder_keeps_to_its_family_and_its_guard(self):
        # In a layer whose folders stand apart a Fenster folder includes its
        # own family only; its headers include the family's guard too.
        getrennt = textwrap.dedent('''\
            <!-- layers -->
            - Unten: Basis
            - Familien (getrennt): Familien/A Familien/B
            <!-- /layers -->
            ''')
        rc, zeilen = self.pruefe({
            'docs/architektur.md': getrennt,
            'src/Basis/a.h': '#pragma once\n',
            'src/Familien/A/Zugang.h': '#pragma once\n',
            'src/Familien/A/a.h': '#include "Familien/A/Zugang.h"\n',
            'src/Familien/B/k.cpp': '#include "Familien/B/b.h"\n#include "Familien/A/Fenster/d.h"\n',
            'src/Familien/A/Fenster/d.h': '#include "Familien/A/Zugang.h"\n#include "Familien/A/a.h"\n'
                                          '#include "Basis/a.h"\n',
            'src/Familien/A/Fenster/d.cpp': '#include "Familien/A/Fenster/d.h"\n#include "Familien/B/b.h"\n'
                                            '#include "Familien/B/Fenster/e.h"\n',
            'src/Familien/A/Fenster/ohne.h': '#include "Familien/A/a.h"\n',
            'src/Familien/B/Zugang.h': '#pragma once\n',
            'src/Familien/B/b.h': '#include "Familien/B/Zugang.h"\n',
            'src/Familien/B/Fenster/e.h': '#include "Familien/B/Zugang.h"\n#include "Familien/B/b.h"\n',
        })
        self.assertEqual(zeilen, [
            'src/Familien/A/Fenster/d.cpp:2: includes "Familien/B/b.h" of the folder beside its own in layer '
            '"Familien", whose folders do not include each other',
            'src/Familien/A/Fenster/d.cpp:3: includes "Familien/B/Fenster/e.h" of the folder beside its own in '
            'layer "Familien", whose folders do not include each other',
            'src/Familien/B/k.cpp:2: includes "Familien/A/Fenster/d.h" of the folder beside its own in layer '
            '"Familien", whose folders do not include each other',
            'src/Familien/A/Fenster/ohne.h: does not include "Familien/A/Zugang.h" (the family guard)',
        ])
        self.assertEqual(rc, 1)

    # ---- no windows in the model ----
    MODELLREGEL = textwrap.dedent('''\
        <!-- model-without-windows -->
        - model: Links
        - window-side: Links/fenster
        - headers: Basis/Dialog*.h wx/msgdlg.h
        - window-free dialog headers: Basis/Dialogwerte.h
        - calls: ShowModal zeige_Meldung
        - known: bestand.liste
        <!-- /model-without-windows -->
        ''')

    def modell(self, dateien, bestand):
        """A run on a tree with the model rule above, the given files and the
        known list's lines (None: no list file)."""
        alle = {'docs/architektur.md': SCHICHTEN + self.MODELLREGEL,
                'src/Basis/Dialog_a.h': '#pragma once\n', 'src/Basis/Dialogwerte.h': '#pragma once\n'}
        if bestand is not None:
            alle['bestand.liste'] = '# known\n' + ''.join(z + '\n' for z in bestand)
        alle.update(dateien)
        r = self.lauf(alle)
        return r.returncode, r.stdout.splitlines()

    def test_model_windows_headers_calls_and_window_side_files(self):
        # (files of the model folder, known list, faults expected)
        neu = ('(not in bestand.liste: "{}")')
        faelle = [
            ('value header, a call in a comment and in a string, a call elsewhere',
             {'src/Links/m.cpp': '#include "Basis/Dialogwerte.h"\n// dlg.ShowModal();\n'
                                 'const char* t = "zeige_Meldung(";\n',
              'src/Oben/o.cpp': 'int a = dlg.ShowModal();\n',
              'src/Basis/b.cpp': '#include <wx/msgdlg.h>\n'}, [], []),
            ('dialog header and toolkit message header',
             {'src/Links/m.cpp': '#include "Basis/Dialog_a.h"\n#include <wx/msgdlg.h>\n'}, [],
             ['src/Links/m.cpp:1: includes "Basis/Dialog_a.h", a window header in the model; the window layer '
              'does that ' + neu.format('src/Links/m.cpp include Basis/Dialog_a.h'),
              'src/Links/m.cpp:2: includes "wx/msgdlg.h", a window header in the model; the window layer '
              'does that ' + neu.format('src/Links/m.cpp include wx/msgdlg.h')]),
            ('calls counted per file, reported at the first',
             {'src/Links/m.h': 'inline void f() {\n  zeige_Meldung(a);\n  if (d.ShowModal()) zeige_Meldung(b);\n}\n'},
             [],
             ['src/Links/m.h:3: calls ShowModal (1 in the file), which opens a window or asks the user in the '
              'model; the window layer does that ' + neu.format('src/Links/m.h call ShowModal 1'),
              'src/Links/m.h:2: calls zeige_Meldung (2 in the file), which opens a window or asks the user in '
              'the model; the window layer does that ' + neu.format('src/Links/m.h call zeige_Meldung 2')]),
            ('a window-side file may, a model file may not include it',
             {'src/Links/fenster.h': '#include "Basis/Dialog_a.h"\n',
              'src/Links/fenster.cpp': '#include "Links/fenster.h"\nint r = d.ShowModal();\n',
              'src/Links/m.cpp': '#include "Links/fenster.h"\n'}, [],
             ['src/Links/m.cpp:1: includes "Links/fenster.h", a window header in the model; the window layer '
              'does that ' + neu.format('src/Links/m.cpp include Links/fenster.h')]),
            ('a window-side function declared in a model header: the model may not call it',
             {'src/Links/pw.h': 'void frage(int& x);\nstruct K { void f(); };\n',
              'src/Links/fenster.cpp': '#include "Links/pw.h"\nvoid frage(int& x)\n{\n  x = d.ShowModal();\n}\n',
              'src/Links/m.cpp': '#include "Links/pw.h"\nvoid K::f()\n{\n  int x = 0;\n  frage(x);\n'
                                 '  if (x) frage(x);\n}\n',
              'src/Links/n.h': '#include "Links/pw.h"\ninline void g(int& x) { return frage(x); }\n'}, [],
             ['src/Links/m.cpp:5: calls frage (2 in the file), which opens a window or asks the user in the '
              'model; the window layer does that ' + neu.format('src/Links/m.cpp call frage 2'),
              'src/Links/n.h:2: calls frage (1 in the file), which opens a window or asks the user in the '
              'model; the window layer does that ' + neu.format('src/Links/n.h call frage 1')]),
            ('a window-side file\'s own helpers, and a name the model defines too, are not window-side functions',
             {'src/Links/pw.h': 'void frage(int& x);\nint lies(int);\n',
              'src/Links/fenster.cpp': 'namespace {\nint frage(int& x)\n{\n  return x;\n}\n}\n'
                                       'int lies(double d)\n{\n  return int(d);\n}\n',
              'src/Links/m.cpp': 'int lies(int i)\n{\n  return i;\n}\nvoid g(int& x)\n{\n  frage(x);\n  lies(x);\n}\n'},
             [], []),
        ]
        for name, dateien, bestand, erwartet in faelle:
            with self.subTest(name):
                rc, zeilen = self.modell(dateien, bestand)
                self.assertEqual(zeilen, erwartet)
                self.assertEqual(rc, 1 if erwartet else 0)

    def test_model_windows_by_folder(self):
        # The Fenster subfolder of a model folder is its window side: its
        # files may include window headers and call dialogs, the model
        # folder's own files may include none of its headers nor call a
        # function it defines for a model header; a window-side line naming
        # a file of the Fenster folder fails.
        fenster = {
            'src/Links/Fenster/d.h': '#include "Basis/Dialog_a.h"\n#include <wx/msgdlg.h>\n',
            'src/Links/Fenster/d.cpp': '#include "Links/Fenster/d.h"\n#include "Links/pw.h"\n'
                                       'void frage(int& x)\n{\n  x = d.ShowModal();\n  zeige_Meldung(x);\n}\n',
            'src/Links/pw.h': 'void frage(int& x);\n',
        }
        neu = '(not in bestand.liste: "{}")'
        faelle = [
            ('the window side alone', {}, []),
            ('the model includes the window side and calls its function',
             {'src/Links/m.cpp': '#include "Links/pw.h"\n#include "Links/Fenster/d.h"\n'
                                 'void g(int& x)\n{\n  frage(x);\n}\n'},
             ['src/Links/m.cpp:2: includes "Links/Fenster/d.h", a window header in the model; the window layer '
              'does that ' + neu.format('src/Links/m.cpp include Links/Fenster/d.h'),
              'src/Links/m.cpp:5: calls frage (1 in the file), which opens a window or asks the user in the '
              'model; the window layer does that ' + neu.format('src/Links/m.cpp call frage 1')]),
            ('a window-side line naming a file of the Fenster folder, before and after its move',
             {'docs/architektur.md': SCHICHTEN + self.MODELLREGEL.replace('Links/fenster', 'Links/d Links/Fenster/d')},
             ['docs/architektur.md: window-side file "Links/d" lies in a Fenster folder; '
              'remove it from the window-side line',
              'docs/architektur.md: window-side file "Links/Fenster/d" lies in a Fenster folder; '
              'remove it from the window-side line']),
        ]
        for name, dateien, erwartet in faelle:
            with self.subTest(name):
                rc, zeilen = self.modell({**fenster, **dateien}, [])
                self.assertEqual(zeilen, erwartet)
                self.assertEqual(rc, 1 if erwartet else 0)

    def test_model_windows_known_list_is_exact(self):
        datei = {'src/Links/m.cpp': '#include "Basis/Dialog_a.h"\nint r = d.ShowModal();\n'}
        gelistet = ['src/Links/m.cpp include Basis/Dialog_a.h', 'src/Links/m.cpp call ShowModal 1']
        faelle = [
            ('every violation listed', datei, gelistet, []),
            ('the list lines may be spaced differently', datei,
             ['src/Links/m.cpp  include Basis/Dialog_a.h ', '  src/Links/m.cpp call ShowModal   1'], []),
            ('no list file: every violation is new', datei, None,
             ['src/Links/m.cpp:1: includes "Basis/Dialog_a.h", a window header in the model; the window layer '
              'does that (not in bestand.liste: "src/Links/m.cpp include Basis/Dialog_a.h")',
              'src/Links/m.cpp:2: calls ShowModal (1 in the file), which opens a window or asks the user in '
              'the model; the window layer does that (not in bestand.liste: "src/Links/m.cpp call ShowModal 1")']),
            ('a listed one that is gone', {'src/Links/m.cpp': '#include "Basis/Dialogwerte.h"\n'}, gelistet,
             ['bestand.liste:2: "src/Links/m.cpp include Basis/Dialog_a.h" is gone or changed; '
              'remove or correct the line, the list only shrinks',
              'bestand.liste:3: "src/Links/m.cpp call ShowModal 1" is gone or changed; '
              'remove or correct the line, the list only shrinks']),
            ('one more call than listed',
             {'src/Links/m.cpp': datei['src/Links/m.cpp'] + 'int s = d.ShowModal();\n'}, gelistet,
             ['src/Links/m.cpp:2: calls ShowModal (2 in the file), which opens a window or asks the user in '
              'the model; the window layer does that (not in bestand.liste: "src/Links/m.cpp call ShowModal 2")',
              'bestand.liste:3: "src/Links/m.cpp call ShowModal 1" is gone or changed; '
              'remove or correct the line, the list only shrinks']),
        ]
        for name, dateien, bestand, erwartet in faelle:
            with self.subTest(name):
                rc, zeilen = self.modell(dateien, bestand)
                self.assertEqual(zeilen, erwartet)
                self.assertEqual(rc, 1 if erwartet else 0)

if __name__ == '__main__':
    unittest.main()
