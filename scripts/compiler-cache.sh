# Sourced by the build scripts after setting `root`: sets `launcher` to the CMake options that put
# ccache before the compilers, where it is installed. Paths inside the work tree are hashed as
# relative ones, so a fresh clone in another folder finds what an earlier clone compiled.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi
