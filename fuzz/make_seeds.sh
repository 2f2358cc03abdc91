#!/usr/bin/env bash
# Writes small seed inputs for the fuzz targets into DIR/ini and
# DIR/component_stream. Usage: fuzz/make_seeds.sh DIR
set -euo pipefail
dir=${1:?usage: make_seeds.sh DIR}
mkdir -p "$dir/ini" "$dir/component_stream"

cd "$dir/ini"
printf '[Config]\nButtonpath=/home/u/Buttons\nPreviousbf=\nShend=12615680\nShbegin=$FFFFFF\nOkvir=0x00C08000\nXkor=100\nBorder=1\n[Language]\nFile=English\n' > settings
printf '; comment\r\n[Text]\r\nAdd=" Add "\r\nSelect=OK\r\n[Messages]\r\nSaveprojectchanges=Sauvegarder les modifications du projet\xe9?\r\n' > language
printf '\xef\xbb\xbf[Glintex History Files]\n1=/p/a.glx\n2=\n3=/p/b.glx' > history
printf '[Default]\nitenum=3\ncanvas=16777215\nspace=4\ntypehv=1\ncbalign=0\nbffpath=\nmap=ABCDEFGH_IJK\n[Default]\nx=1\n' > osnova

cd "$dir/component_stream"
# TColorDialog with Color, CustomColors.Strings and Options.
{
  printf 'TPF0\x0cTColorDialog\x0bColorDialog'
  printf '\x05Color\x07\x06clNavy'
  printf '\x14CustomColors.Strings\x01'
  for c in A B C D; do printf '\x06\x0dColor%s=C08000' "$c"; done
  printf '\x00'
  printf '\x07Options\x0b\x0acdFullOpen\x0ccdSolidColor\x0acdAnyColor\x00'
  printf '\x00\x00'
} > color.cld
# TListBox flist in full form.
{
  printf 'TPF0\x08TListBox\x05flist'
  printf '\x04Left\x02\x08\x03Top\x03\x2c\x01\x05Width\x04\xa0\x86\x01\x00'
  printf '\x0aItemHeight\x02\x0d'
  printf '\x0dItems.Strings\x01\x06\x08/a/b/cde\x14\x03\x00\x00\x00/\xc3\xa9\x0c\x02\x00\x00\x00/x\x00'
  printf '\x0bMultiSelect\x09\x0aParentFont\x08'
  printf '\x0aOnDblClick\x07\x0dflistDblClick'
  printf '\x00\x00'
} > buttlist.dat
# Every other value type, a prefix byte, a collection and a child.
{
  printf 'TPF0\xf2\x02\x03\x09TListView\x08navilist'
  printf '\x03Ext\x05\x00\x00\x00\x00\x00\x00\x00\xc0\xff\x3f'
  printf '\x03Sgl\x0f\x00\x00\xc0\x3f\x03Cur\x10\x39\x30\x00\x00\x00\x00\x00\x00'
  printf '\x03Dat\x11\x00\x00\x00\x00\x00\x00\x00\x40'
  printf '\x04Wide\x12\x01\x00\x00\x00\xe9\x00\x03Big\x13\xff\xff\xff\xff\xff\xff\xff\xff'
  printf '\x03Nil\x0d\x0aItems.Data\x0a\x04\x00\x00\x00\x01\x02\x03\x04'
  printf '\x07Columns\x0e\x02\x07\x01\x07Caption\x06\x03URL\x05Width\x02\x32\x00\x01\x00\x00'
  printf '\x0aFont.Style\x0b\x06fsBold\x00'
  printf '\x00'
  printf '\x06TLabel\x05child\x00\x00'
  printf '\x00'
} > listview.dat
