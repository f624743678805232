#!/usr/bin/env python3
"""Tests of check-family-branches on one-file source trees made in a temporary folder.

Run: test_check_family_branches.py. The script under test is the one beside this
file, or $CHECK_FAMILY_BRANCHES.
"""
import os
import subprocess
import sys
import tempfile
import unittest

HIER = os.path.dirname(os.path.abspath(__file__))
SKRIPT = os.environ.get('CHECK_FAMILY_BRANCHES', os.path.join(HIER, 'check-family-branches'))


class Pruefung(unittest.TestCase):
    def lauf(self, pfad, zeile):
        ordner = tempfile.mkdtemp(prefix='check-family-branches-')
        self.addCleanup(lambda: subprocess.run(['rm', '-rf', ordner], check=True))
        ziel = os.path.join(ordner, 'src', pfad)
        os.makedirs(os.path.dirname(ziel), exist_ok=True)
        with open(ziel, 'w', encoding='utf-8') as f:
            f.write('void f()\n{\n    ' + zeile + '\n}\n')
        return subprocess.run([sys.executable, SKRIPT, ordner], capture_output=True, text=True)

    def test_tree_index_compared_with_a_number(self):
        # (line, is it a branch)
        faelle = [
            ('if (baum == 2) v.text = "XXX";', True),
            ('if (tree != 0) return;', True),
            ('if (2 == baum) return;', True),
            ('if (v.baum == 3) return;', True),
            ('if (f->baum != 1) return;', True),
            ('if (baum < 0) return;', False),
            ('if (f->baum >= 0) return;', False),
            ('if (baum == andere) return;', False),
            ('// if (baum == 2)', False),
        ]
        for zeile, zweig in faelle:
            with self.subTest(zeile=zeile):
                r = self.lauf('Vantrel/Probe.cpp', zeile)
                if zweig:
                    self.assertEqual(r.returncode, 1)
                    self.assertEqual(r.stdout, 'src/Vantrel/Probe.cpp:3: ' + zeile + '\n')
                else:
                    self.assertEqual((r.returncode, r.stdout), (0, ''))

    def test_a_family_folder_may_compare_its_tree(self):
        r = self.lauf('Familien/Pontor/Probe.cpp', 'if (baum == 2) return;')
        self.assertEqual((r.returncode, r.stdout), (0, ''))


if __name__ == '__main__':
    unittest.main()
