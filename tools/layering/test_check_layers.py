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
