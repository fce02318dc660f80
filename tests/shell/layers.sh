#!/usr/bin/env bash
# The include graph of src/ keeps its layers and has no circle.
set -euo pipefail
source_dir="$2"
"$source_dir/scripts/layers" "$source_dir"
