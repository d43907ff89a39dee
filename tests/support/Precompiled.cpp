// The target that compiles tests/support/Precompiled.h once, with the test binaries' options, so
// they can reuse it. It is a program so that its code-generation options are theirs.
int main() {
  return 0;
}
