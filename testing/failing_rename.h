// For tests of a commit that fails after its first rename, which no file
// set-up before it can bring about (every file is looked at and staged
// first): the renames that this process's own code makes are routed through
// a wrapper, as the executable that links this is linked with --wrap=rename,
// and a test makes them fail from a given one on.
#ifndef TOVRIN_TESTING_FAILING_RENAME_H_
#define TOVRIN_TESTING_FAILING_RENAME_H_

// While it lives, the first `succeeding` renames go through and every one
// after them fails with EIO, as on a disk that errs half way; with a
// negative count none fails.
class RenamesFailAfter {
 public:
  explicit RenamesFailAfter(int succeeding);
  RenamesFailAfter(const RenamesFailAfter&) = delete;
  RenamesFailAfter& operator=(const RenamesFailAfter&) = delete;
  ~RenamesFailAfter();

  // How many renames were refused so far.
  int refused() const;
};

#endif  // TOVRIN_TESTING_FAILING_RENAME_H_
