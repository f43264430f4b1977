namespace lf::test { int harnessAnchor = 0; }
