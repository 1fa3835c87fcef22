#!/usr/bin/env python3
"""Writes the T1134 supplement's page layouts (forms/t1134/TaxForm_T1134Supplement_tabN.ui) from the compact
page tables below. The .ui files are the committed source; the build never runs this script. Run it by hand
after changing a table:

    scripts/t1134supp_pages.py [page ...]

Every page is a vertical box of grids. Items are listed in the order the layout creates them (reading order),
which is also the focus order. Labels are numbered label, label1, ... and horizontal boxes hboxLayout,
hboxLayout1, ... in creation order; spacers are named spacer, spacer1, ...
"""

import os
import sys
from xml.dom import minidom
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
FORMS = os.path.join(HERE, '..', 'forms', 't1134')

CUSTOM = {
    'StringLineEdit': ('QLineEdit', 'StringLineEdit.h'),
    'DoubleLineEdit': ('QLineEdit', 'DoubleLineEdit.h'),
    'StyledDateEdit': ('QLineEdit', 'StyledDateEdit.h'),
    'CT1ComboBox': ('QComboBox', 'CT1ComboBox.h'),
    'StyledCheckBox': ('QCheckBox', 'StyledCheckBox.h'),
    'UnderlineLabel': ('QLabel', 'UnderlineLabel.h'),
}


def prop(name, body, stdset=True):
    extra = '' if stdset else ' stdset="0"'
    return '<property name="%s"%s>%s</property>' % (name, extra, body)


def string(text):
    return '<string>%s</string>' % escape(text)


def size(w, h):
    return '<size><width>%d</width><height>%d</height></size>' % (w, h)


class Page:
    def __init__(self, number):
        self.name = 'TaxForm_T1134Supplement_tab%d' % number
        self.grids = []
        self.labels = 0
        self.hboxes = 0
        self.spacers = 0
        self.underlines = 0
        self.groups = []
        self.used = set()

    # ---- naming
    def next_label(self):
        name = 'label' if self.labels == 0 else 'label%d' % self.labels
        self.labels += 1
        return name

    def underline(self, row, col, last, text, font=None, minsize=None):
        name = 'underlineLabel' if self.underlines == 0 else 'underlineLabel%d' % self.underlines
        self.underlines += 1
        return self.label(row, col, last, text, font=font, minsize=minsize, name=name, cls='UnderlineLabel')

    def next_hbox(self):
        name = 'hboxLayout' if self.hboxes == 0 else 'hboxLayout%d' % self.hboxes
        self.hboxes += 1
        return name

    def next_spacer(self):
        name = 'spacer' if self.spacers == 0 else 'spacer%d' % self.spacers
        self.spacers += 1
        return name

    # ---- grid items
    def grid(self, name):
        self.grids.append((name, []))

    def _item(self, row, col, last, xml, align=None):
        span = ' rowspan="1" colspan="%d"' % (last - col + 1) if last > col else ''
        al = ' alignment="%s"' % align if align else ''
        self.grids[-1][1].append('<item row="%d" column="%d"%s%s>%s</item>' % (row, col, span, al, xml))

    def spacer(self, row, col, w, h, hpolicy, vpolicy):
        # A vertical spacer takes its size type vertically (Minimum across), a
        # horizontal one across (Minimum vertically).
        if hpolicy == 'Minimum' and vpolicy != 'Minimum':
            orientation, kind = 'Qt::Vertical', vpolicy
        else:
            assert vpolicy == 'Minimum', (hpolicy, vpolicy)
            orientation, kind = 'Qt::Horizontal', hpolicy
        xml = '<spacer name="%s">%s%s%s</spacer>' % (
            self.next_spacer(), prop('orientation', '<enum>%s</enum>' % orientation),
            prop('sizeType', '<enum>QSizePolicy::%s</enum>' % kind), prop('sizeHint', size(w, h), False))
        self._item(row, col, col, xml)

    def gap(self, row, height=28, hpolicy='Minimum', vpolicy='Fixed'):
        self.spacer(row, 0, 1, height, hpolicy, vpolicy)

    def edge(self, row, col):
        self.spacer(row, col, 10, 1, 'Fixed', 'Minimum')

    def widths(self, row, height, widths, policy='Fixed'):
        self.spacer(row, 0, 20, height, 'Minimum', 'Expanding')
        for i, w in enumerate(widths):
            self.spacer(row, i + 1, w, height, policy, 'Minimum')

    def widths_mixed(self, row, height, widths):
        """Column-width spacers of (width, horizontal policy), column 1 on."""
        self.spacer(row, 0, 20, height, 'Minimum', 'Expanding')
        for i, (w, policy) in enumerate(widths):
            self.spacer(row, i + 1, w, height, policy, 'Minimum')

    def line(self, row, col, last, name):
        self._item(row, col, last, '<widget class="Line" name="%s">%s</widget>' % (
            name, prop('orientation', '<enum>Qt::Horizontal</enum>')))

    def label(self, row, col, last, text, font=None, box=False, minsize=None, wrap=False, align=None, name=None,
              cls='QLabel', frame=None):
        """font: point size of a bold font; box: box frame, centred; minsize: (w, h) with word wrap and
        margin 1; wrap: word wrap and margin 1 without a minimum size; align: an alignment set."""
        name = name or self.next_label()
        props = []
        if minsize:
            props.append(prop('minimumSize', size(*minsize)))
        if font:
            props.append(prop('font', '<font><pointsize>%d</pointsize><weight>75</weight><bold>true</bold></font>'
                              % font))
        if box:
            props.append(prop('frameShape', '<enum>QFrame::Box</enum>'))
        if frame:
            props.append(prop('frameShape', '<enum>QFrame::%s</enum>' % frame))
        props.append(prop('text', string(text)))
        if box:
            props.append(prop('alignment', '<set>Qt::AlignCenter</set>'))
        elif align:
            props.append(prop('alignment', '<set>%s</set>' % align))
        if minsize or wrap:
            props.append(prop('wordWrap', '<bool>true</bool>'))
            props.append(prop('margin', '<number>1</number>'))
        self._item(row, col, last, '<widget class="%s" name="%s">%s</widget>' % (cls, name, ''.join(props)))
        return name

    def widget(self, row, col, last, cls, name, maxlen=None, readonly=False, disabled=False):
        assert name not in self.used, name
        self.used.add(name)
        props = []
        if disabled:
            props.append(prop('enabled', '<bool>false</bool>'))
        if cls == 'CT1ComboBox':
            props.append(prop('focusPolicy', '<enum>Qt::TabFocus</enum>'))
        if cls == 'StyledDateEdit':
            props.append(prop('focusPolicy', '<enum>Qt::StrongFocus</enum>'))
            props.append(prop('displayFormat', string('yyyy/MM/dd')))
        if maxlen:
            props.append(prop('maxLength', '<number>%d</number>' % maxlen))
        if readonly:
            props.append(prop('readOnly', '<bool>true</bool>'))
        self._item(row, col, last, '<widget class="%s" name="%s">%s</widget>' % (cls, name, ''.join(props)))

    def edit(self, row, col, name, maxlen=None, readonly=False, last=None):
        self.widget(row, col, last or col, 'StringLineEdit', name, maxlen, readonly)

    def amount(self, row, col, name, last=None, disabled=False):
        self.widget(row, col, last or col, 'DoubleLineEdit', name, disabled=disabled)

    def combo(self, row, col, name, last=None):
        self.widget(row, col, last or col, 'CT1ComboBox', name)

    def date(self, row, col, name):
        self.widget(row, col, col, 'StyledDateEdit', name)

    def check(self, row, col, name, text=''):
        self.used.add(name)
        props = []
        if text:
            props.append(prop('text', string(text)))
        self._item(row, col, col, '<widget class="StyledCheckBox" name="%s">%s</widget>' % (name, ''.join(props)))

    def _radio_xml(self, group, k, text, disabled=False):
        if group not in self.groups:
            self.groups.append(group)
            self.used.add(group)
        props = []
        if disabled:
            props.append(prop('enabled', '<bool>false</bool>'))
        props.append(prop('sizePolicy', '<sizepolicy hsizetype="Fixed" vsizetype="Fixed"><horstretch>0</horstretch>'
                                        '<verstretch>0</verstretch></sizepolicy>'))
        props.append(prop('focusPolicy', '<enum>Qt::StrongFocus</enum>'))
        props.append(prop('text', string(text)))
        return ('<widget class="QRadioButton" name="%s_%d">%s<attribute name="buttonGroup">'
                '<string notr="true">%s</string></attribute></widget>' % (group, k, ''.join(props), group))

    def radio(self, row, col, last, group, k, text, disabled=False):
        """One button of a group placed directly in its grid cell, aligned left."""
        self._item(row, col, last, self._radio_xml(group, k, text, disabled), 'Qt::AlignLeft')

    def group(self, row, col, group, texts, last=None):
        """A group's buttons side by side in a horizontal box, aligned left."""
        items = ''.join('<item>%s</item>' % self._radio_xml(group, k, t) for k, t in enumerate(texts))
        self._item(row, col, last or col, '<layout class="QHBoxLayout" name="%s">%s</layout>'
                   % (self.next_hbox(), items), 'Qt::AlignLeft')

    def yesno(self, row, col, group, last=None):
        self.group(row, col, group, ['Yes', 'No'], last)

    # ---- output
    def xml(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">', ' <class>%s</class>' % self.name,
               ' <widget class="QWidget" name="%s">' % self.name,
               '  ' + prop('geometry', '<rect><x>0</x><y>0</y><width>735</width><height>630</height></rect>'),
               '  ' + prop('autoFillBackground', '<bool>false</bool>'),
               '  ' + prop('windowTitle', string(self.name)),
               '  <layout class="QVBoxLayout" name="verticalLayout">']
        for name, items in self.grids:
            out.append('   <item>')
            out.append('    <layout class="QGridLayout" name="%s">' % name)
            out.extend('     ' + item for item in items)
            out.append('    </layout>')
            out.append('   </item>')
        out.append('  </layout>')
        out.append(' </widget>')
        out.append(' <customwidgets>')
        text = '\n'.join(out)
        for cls, (base, header) in CUSTOM.items():
            if 'class="%s"' % cls in text:
                out.append('  <customwidget><class>%s</class><extends>%s</extends><header>%s</header>'
                           '</customwidget>' % (cls, base, header))
        out.append(' </customwidgets>')
        out.append(' <resources/>')
        out.append(' <connections/>')
        if self.groups:
            out.append(' <buttongroups>')
            out.extend('  <buttongroup name="%s"/>' % g for g in self.groups)
            out.append(' </buttongroups>')
        out.append('</ui>')
        return ''.join(part.strip() for part in out)


ROWS = range(1, 6)


def page1():
    p = Page(1)
    # Action code
    p.grid('gridLayout')
    p.gap(0)
    p.line(0, 1, 8, 'line')
    p.edge(0, 9)
    p.label(1, 1, 7, 'Action code', font=10)
    p.label(2, 1, 3, 'For amended filing, indicate action for this slip: ')
    p.group(2, 4, 'fld_slipAction', ['Original/Unmodified', 'Modified', 'Deleted', 'New'], 7)
    p.label(3, 1, 3, 'For amended filing if this slip is to deleted, states reason: ')
    p.group(3, 4, 'fld_delReason', ['Duplicate', 'Filed in Error', 'Other'], 7)
    p.widths(4, 8, [100, 16, 50, 50, 65, 50, 65])

    # Part 1, the reporting entity
    p.grid('gridLayout1')
    p.gap(0)
    p.label(1, 1, 7, 'Part 1 - Identification', font=12)
    p.label(2, 1, 7, 'Section 1 - Reporting entity information', font=10)
    p.radio(3, 1, 3, 'fld_ClaimType', 0, 'Individual', disabled=True)
    p.label(4, 1, 1, 'First name')
    p.label(4, 2, 2, 'Last name')
    p.label(4, 3, 3, 'Initial')
    p.label(4, 4, 5, 'Social Insurance Number')
    p.edit(5, 1, 'fld_firstname')
    p.edit(5, 2, 'fld_lastname')
    p.edit(5, 3, 'fld_initial', 10)
    p.edit(5, 4, 'fld_SIN', 20, readonly=True, last=5)
    p.radio(6, 1, 3, 'fld_ClaimType', 1, "Corporation's Name")
    p.label(6, 4, 6, 'Business Number')
    p.edit(7, 1, 'fld_CorpName', last=3)
    p.edit(7, 4, 'fld_BN1', 9, readonly=True)
    p.label(7, 5, 5, 'RC')
    p.edit(7, 6, 'fld_BN2', 4)
    p.radio(8, 1, 3, 'fld_ClaimType', 2, "Trust's Name")
    p.label(8, 4, 5, 'Trust Number')
    p.label(8, 6, 7, '(Apply Link)', name='label_ApplyTrustNumURL')
    p.edit(9, 1, 'fld_trust_name', last=3)
    p.edit(9, 4, 'fld_trust_number', 9, readonly=True, last=7)
    p.radio(10, 1, 2, 'fld_ClaimType', 3, "Partnership's Name")
    p.label(10, 3, 3, 'Partnership code')
    p.label(10, 4, 7, "Partnership's account Number")
    p.edit(11, 1, 'fld_PtnrName', last=2)
    p.group(11, 3, 'fld_PtnrType', ['1', '2', '3'])
    p.edit(11, 4, 'fld_PN1', 9, readonly=True)
    p.label(11, 5, 5, 'RZ')
    p.edit(11, 6, 'fld_PN2', 4)
    p.label(12, 1, 7, 'For what taxation year are you filing this form? (yyyy/mm/dd)')
    p.label(13, 2, 2, 'From', align='Qt::AlignRight')
    p.date(13, 3, 'fld_fromdate')
    p.label(13, 4, 4, 'To')
    p.date(13, 5, 'fld_todate')
    p.widths(14, 8, [110, 110, 50, 15, 65, 25, 55])

    # Part II A, identification of the foreign affiliate
    p.grid('gridLayout2')
    p.gap(0)
    p.label(1, 1, 8, 'Part II - Foreign affiliate information', font=12)
    p.label(2, 1, 8, 'Section 1 - Reporting entity information', font=10)
    p.label(3, 1, 8, 'A. Identification of foreign affiliate', font=8)
    p.label(4, 1, 3, 'Name')
    p.label(4, 4, 7, 'Address of head office')
    p.label(4, 8, 8, 'Taxpayer Identification Number for Non-resident', minsize=(80, 24))
    p.edit(5, 1, 'fld_sec1_partA_foreignName', last=3)
    p.edit(5, 4, 'fld_sec1_partA_address', last=7)
    p.edit(5, 8, 'fld_sec1_partA_idNum')
    p.label(6, 1, 8, 'Specify the principal activity(ies) of the foreign affiliate using the appropriate NAICS code.')
    p.label(7, 1, 2, 'NAICS code(s) (6 digits):')
    for k in range(1, 5):
        p.edit(7, 2 + k, 'fld_sec1_partA_naics%d' % k, 6)
    p.label(8, 1, 4, 'Specify the coutries or jurisdiction in which the foreign affiliate carries on a business or '
            'other income earning activty. Enter the appropriate country code(s)', minsize=(320, 24))
    p.label(8, 5, 8, 'Country code to which income or profile tax was paid or pyable. Enter appropriate country '
            'code(s)', minsize=(320, 24))
    for k in range(1, 5):
        p.combo(9, k, 'fld_sec1_partA_busi_country%d' % k)
    for k in range(1, 5):
        p.combo(9, 4 + k, 'fld_sec1_partA_tax_country%d' % k)
    p.label(10, 1, 6, 'Country or jursidiction of residence of the foreign affiliate. Enter the appropriate country '
            'code')
    p.combo(10, 7, 'fld_sce1_partA_resi_country', last=8)
    p.label(11, 1, 7, 'Is this the first time that the reporting entity has filed Form T1134 for this foreign '
            'affiliate?')
    p.yesno(11, 8, 'fld_sec1_partA_firstTimeT1134')
    p.label(12, 1, 7, 'Is the foreign afiliate a controlled foreign affiliate as defined in subsection 95(1)?')
    p.yesno(12, 8, 'fld_sec1_partA_isSubsection95')
    p.label(13, 1, 7, "Does the foreign affiliate have more than one tax year ending in the reporting entity's "
            "tax year")
    p.yesno(13, 8, 'fld_sec1_partA_moreThan1_YearEnd')
    p.widths(14, 8, [80] * 8)

    # B i, directly owned foreign affiliate
    p.grid('gridLayout3')
    p.gap(0)
    p.label(1, 1, 10, 'B. Capital stock foreign affiliate', font=10)
    p.label(2, 1, 10, 'i) Directly owned foreign affiliate', font=8)
    p.label(3, 2, 5, "Reporting Entity's Account number", box=True)
    headers = [
        ('Name of reporting entity and any member of the realted Canadian group (if applicable) that has a direct '
         'ownership in the foreign affiliate', (110, 48)),
        ('Business Number', None),
        ('Social Insurance number', (50, 24)),
        ('Trust Number', None),
        ('Partnership Number', None),
        ('Year in which the corporation became a foreign affiliate of the reporting entity:', (50, 60)),
        ('Did the corporation cease to be a foreign affiliate of the reporting entity in the year?', (40, 60)),
        ('Was a subsection 93(1) or 93(1.2) election made or will such an election be made for the disposition of '
         'shares of the foreign affiliate?', (40, 60)),
        ('If yes, provide the actual or estimated amount elected on:', (60, 36)),
        ('If yes, provide the currency code of the elected amount', (80, 36)),
    ]
    for col, (text, minsize) in enumerate(headers, 1):
        p.label(4, col, col, text, box=True, minsize=minsize)
    for n in ROWS:
        r = 4 + n
        p.edit(r, 1, 'fld_sec1_partB_reportingName_%d' % n)
        p.edit(r, 2, 'fld_sec1_partB_bn_%d' % n, 20)
        p.edit(r, 3, 'fld_sec1_partB_sin_%d' % n, 20)
        p.edit(r, 4, 'fld_sec1_partB_tn_%d' % n, 20)
        p.edit(r, 5, 'fld_sec1_partB_pn_%d' % n, 20)
        p.edit(r, 6, 'fld_sec1_partB_year_%d' % n, 4)
        p.yesno(r, 7, 'fld_sec1_partB_ceaseForeign_%d' % n)
        p.yesno(r, 8, 'fld_sec1_partB_willElection_%d' % n)
        p.amount(r, 9, 'fld_sec1_partB_electEstimate_%d' % n)
        p.combo(r, 10, 'fld_sec1_partB_currencyCode_%d' % n)
    p.widths(10, 18, [110, 50, 50, 50, 50, 50, 40, 40, 60, 80])
    p.line(11, 1, 11, 'line1')
    p.edge(11, 12)
    return p


def page2():
    p = Page(2)
    account = ('Account number of reporting entity and any member of the related Canadian group (if applicable) '
               'that has a direct ownership in the foreign affiliate')
    increase = 'Did the ACB increase at any time during the tax year'
    decrease = 'Did the ACB decrease at any time during the tax year'
    tables = [
        ('gridLayout', 'ii) Common Shares',
         [(account, (100, 60)), ('Ownership % in Commmon Shares', (50, 24)),
          ('ACB of Common Sharres (in Canadian dollars or elected functional currency)', (70, 48)),
          (increase, (50, 48)), (decrease, (50, 48))],
         ['fld_sec1_partB_CommShare_accountNum_%d', 'fld_sec1_partB_CommShare_ownership_percent_%d',
          'fld_sec1_partB_CommShare_ACB_commonShare_%d', 'fld_sec1_partB_CommShare_ACB_increase_%d',
          'fld_sec1_partB_CommShare_ACB_decrease_%d'], 'SDDQQ', 30),
        ('gridLayout1', 'iii) Preferred Shares',
         [(account, (100, 60)), ('Ownership % in Preferred Shares', None),
          ('ACB of Preferred Sharres (in Canadian dollars or elected functional currency)', (70, 48)),
          (increase, (50, 48)), (decrease, (50, 48))],
         ['fld_sec1_partB_PrefShare_accountNum2_%d', 'fld_sec1_partB_PrefShare_ownership_percent2_%d',
          'fld_sec1_partB_PrefShare_ACB_preferShare_%d', 'fld_sec1_partB_PrefShare_ACB_increase2_%d',
          'fld_sec1_partB_PrefShare_ACB_decrease2_%d'], 'SDDQQ', None),
        ('gridLayout2', 'iv) Indirectly owned foreign affiliate',
         [('Name of reporting entity or any member of the related Canadian group', (100, 36)),
          ('Business Number', None), ('Social Insurance Number', None), ('Trust Number', None),
          ('Partnership Number', None)],
         ['fld_sec1_partB_4_name_%d', 'fld_sec1_partB_4_bn_%d', 'fld_sec1_partB_4_sin_%d', 'fld_sec1_partB_4_tn_%d',
          'fld_sec1_partB_4_pn_%d'], 'SSSSS', None),
    ]
    for grid, heading, headers, names, kinds, accountMax in tables:
        p.grid(grid)
        p.gap(0)
        if grid == 'gridLayout':
            p.line(0, 1, 6, 'line')
            p.edge(0, 7)
        p.label(1, 1, 5, heading, font=8)
        for col, (text, minsize) in enumerate(headers, 1):
            p.label(2, col, col, text, box=True, minsize=minsize)
        for n in ROWS:
            for col, (name, kind) in enumerate(zip(names, kinds), 1):
                if kind == 'S':
                    p.edit(2 + n, col, name % n, accountMax if col == 1 else None)
                elif kind == 'D':
                    p.amount(2 + n, col, name % n)
                else:
                    p.yesno(2 + n, col, name % n)
        if grid == 'gridLayout2':
            p.widths(8, 18, [100, 60, 60, 60, 60])
            p.line(9, 1, 6, 'line1')
            p.edge(9, 7)
        else:
            p.widths(8, 8, [100, 50, 70, 50, 50])
    return p


def page3():
    p = Page(3)
    p.grid('gridLayout')
    p.gap(0)
    p.line(0, 1, 15, 'line')
    p.edge(0, 16)
    p.label(1, 1, 14, 'C. Other information of foreign affiliate', font=10)
    p.label(2, 1, 14, "If the reporting entity is only reporting for itself, then enter the reporting entity's "
            "information for the foreign affiliate. If the reporting entity is reporting on behalf of a related "
            "Canadian group, then enter the applicable information for every member of the related Canadian group "
            "that has a direct or indirect ownership in the foreign affiliate")
    p.label(3, 4, 5, 'If the Act were read without paragraph 95(2.2)(a), would the reporting entity have a '
            'qualifying interest in the foreign affiliate at:', box=True, minsize=(60, 60))
    p.label(3, 6, 7, "Gross amount of debt the reporting entity owed to the foreign affiliate at the end of the "
            "reporting entity's taxation year", box=True, minsize=(90, 60))
    p.label(3, 8, 10, "Gross amount of debt the foreign affiliate owed to the reporting entity at the end of the "
            "reporting entity's taxation year", box=True, minsize=(140, 60))
    p.label(3, 11, 13, 'Tracking interests (as defined in subsection 95(8))', box=True, minsize=(150, 60))
    gross = 'If NO, specify the gross amount in Canadian dollars or elected functional currency'
    part_c = [
        ('Account number of reporting entity and any member of the related Canadian group (if applicable)',
         (100, 36), 'S', 'fld_sec1_partC_accountNum_%d', 100),
        ('Equity % at Beginning of Taxation Year', (30, 48), 'D', 'fld_sec1_partC_beginPercent_%d', 30),
        ('Equity % at End of Taxation Year', (30, 36), 'D', 'fld_sec1_partC_endPercent_%d', 30),
        ('Beginning of Taxation Year?', (30, 36), 'Q', 'fld_sec1_partC_isBeginOfYear_%d', 30),
        ('End of Taxation Year?', (30, 36), 'Q', 'fld_sec1_partC_isEndOfYear_%d', 30),
        ('Has the gross amount been reported on a T106', (30, 48), 'Q', 'fld_sec1_partC_hasT106_%d', 30),
        (gross, (60, 60), 'D', 'fld_sec1_partC_Amount_%d', 60),
        ('Has the gross amount benn reported on a T106', (30, 48), 'Q', 'fld_sec1_partC_hasT106_2nd_%d', 30),
        (gross, (60, 60), 'D', 'fld_sec1_partC_Amount2_%d', 60),
        ('Was an election made in respect of this loan (such as the PLOI election under subsection 212.3(11))?',
         (50, 60), 'Q', 'fld_sec1_partC_wasElectionMade_%d', 50),
        ("Did the reporting entity have a 'tracking interest' in this foreign affiliate as defined in subsection "
         "95(8) at any time in the year?", (50, 84), 'Q', 'fld_sec1_partC_haveTrackingInterest_%d', 50),
        ('Was this foreign affiliate a controlled foreign affiliate of the reporting entity because of subsection '
         '95(11)?', (50, 72), 'Q', 'fld_sec1_partC_subsec95_11_%d', 50),
        ('Was this foreign affiliate a controlled foreign affiliate of the reporting entity because of subsection '
         '95(12)?', (50, 72), 'Q', 'fld_sec1_partC_subsec95_12_%d', 50),
        ('Is this reporting entity a party to a joint election under subsection 91(1.4) of the Act?', (50, 72), 'Q',
         'fld_sec1_partC_subsec91_%d', 50),
    ]
    table(p, 4, part_c)
    p.widths(10, 8, [c[4] for c in part_c])

    p.grid('gridLayout1')
    p.gap(0)
    p.label(1, 1, 9, 'D. Foreign affiliate dumping rules', font=10)
    p.label(2, 3, 5, '(ii) Did subsection 212.3(2) not apply in respect of an investment in the foreign affiliate '
            'during the year because of:', box=True, minsize=(150, 36))
    part_d = [
        ('Account number of reporting entity and any member of the related Canadian group (if applicable) that is a '
         'Corporation Resident in Canada (CRIC) for purposes of section 212.3', (100, 60), 'S',
         'fld_sec1_partD_accountNum_%d', 100),
        ('(i) Did subsection 212.3(2) apply in respect of an investment in the foreign affiliate during the year?',
         (50, 72), 'Q', 'fld_sec1_partD_subsec212_%d', 50),
        ('(a) the 75% fair market value threshold in paragraph 212.3(10)(f)?', (50, 48), 'Q',
         'fld_sec1_partD_reasonA_%d', 50),
        ('(b) the more closely connected business activities exception in subsection 212.3(16)?', (50, 60), 'Q',
         'fld_sec1_partD_reasonB_%d', 50),
        ('(c) any one of the corporate reorganization exceptions in subsection 212.3(18)?', (50, 72), 'Q',
         'fld_sec1_partD_reasonC_%d', 50),
        ('(iii) Did the reporting entity (or any member of the related Canadian group) file with the Minister the '
         'information required in subparagraph 212.3(7)(d)(i) in respect of the foreign affiliate during the year?',
         (70, 96), 'Q', 'fld_sec1_partD_subparagraph212_%d', 70),
        ('(iv) Was a dividend under subparagraph 212.3(7)(d)(ii) deemed to have been paid in respect of an '
         'investment in the foreign affiliate in the year', (60, 84), 'Q', 'fld_sec1_partD_wasDividendDeemed_%d', 60),
        ("(v) Was the paid-up capital ('PUC') of any class of shares of the CRIC or qualifying substitute "
         "corporation increased under subsection 212.3(9) in the year?", (60, 96), 'Q', 'fld_sec1_partD_PUC_%d', 60),
        ('(vi) Did the reporting entity (or any member of the related Canadian group) make an investment in the year '
         'in preferred shares of the foreign affiliate that are described in subsection 212.3(19)?', (60, 108), 'Q',
         'fld_sec1_partD_didInvest_%d', 60),
    ]
    table(p, 3, part_d)
    p.widths(9, 18, [c[4] for c in part_d])
    p.line(10, 1, 10, 'line1')
    p.edge(10, 11)
    return p


def table(p, header_row, columns):
    """Boxed column headers in header_row, then table rows 1 to 5 below them: (header text, minimum size,
    kind S text / D amount / Q yes-no / C check, name with %d, width)."""
    for col, column in enumerate(columns, 1):
        p.label(header_row, col, col, column[0], box=True, minsize=column[1])
    for n in ROWS:
        for col, column in enumerate(columns, 1):
            kind, name = column[2], column[3] % n
            if kind == 'S':
                p.edit(header_row + n, col, name, column[5] if len(column) > 5 else None)
            elif kind == 'D':
                p.amount(header_row + n, col, name)
            elif kind == 'C':
                p.check(header_row + n, col, name)
            else:
                p.yesno(header_row + n, col, name)


def page4():
    p = Page(4)
    p.grid('gridLayout')
    p.gap(0)
    p.line(0, 1, 14, 'line')
    p.edge(0, 15)
    p.label(1, 1, 13, 'Section 2 - Financial information of the foreign affiliate', font=10)
    p.label(2, 1, 13, 'Given the taxation year of the foreign affiliate for which the information on this')
    p.underline(3, 1, 9, 'return is reported')
    p.label(3, 10, 10, 'From')
    p.date(3, 11, 'fld_sec2_date1')
    p.label(3, 12, 12, 'To')
    p.date(3, 13, 'fld_sec2_date2')
    p.label(4, 1, 13, 'Is this a controlled foreign affiliate or a foreign affiliate in respect of which the reporting '
            'enttiy(or any member of the related Canadian group)')
    p.underline(5, 1, 12, 'holds at least 20% of the voting shares?')
    p.yesno(5, 13, 'fld_sec2_20PctShare')
    p.underline(6, 1, 12, 'If yes, at the time of filing this return, were the unconsolidated financial statements '
                '(including the notes to the financial statements) available to you?')
    p.yesno(6, 13, 'fld_sec2_unconsolidated')
    p.label(7, 1, 13, 'If yes, have you included the unconsolidated financial statements (including the notes to the '
            'financial statements) of the foreign as part of')
    p.label(8, 1, 13, 'this information return? (Note that the unconsolidated financial statements must be included '
            'with the T1134 form at the time of filing subject to the')
    p.underline(9, 1, 12, 'due diligence exception in section 233.5 of the Act - see instructions)')
    p.yesno(9, 13, 'fld_sec2_includedStatement')
    p.label(10, 1, 13, 'Section 3 - Surplus accounts', font=10)
    p.label(11, 1, 13, 'If the answer to any of the questions in A or B of Section 3 is yes, and the reporting entity '
            'or member is a corporation, the reporting entity or member must maintain summary calculations of the')
    p.label(12, 1, 13, 'exempt surplus or exempt deficit, hybrid surplus or hybrid deficit, taxable surplus or taxable '
            "deficit, hybrid underlying tax, and underlying foreign tax of the foreign affiliate at the end of the "
            "affiliate's")
    p.label(13, 1, 13, "last taxation year ending in the reporting entity's or member's taxation year in support of "
            'the dividend deduction claimed. Documentation supporting these calculations need not be filed but '
            'should')
    p.label(14, 1, 13, 'be retained as it may be requested for examination. Surplus calculations should be made in the '
            'calculating currency under subsection 5907(6) of the Income Tax Regulations.')
    p.label(15, 1, 13, 'A. Surplus accounts of foreign affiliates', font=8)
    p.label(16, 1, 13, '1. Did the reporting entity or any member of the realted Canadian group, at any time, receive '
            'a dividend on a share of the capital stock of', font=6)
    p.underline(17, 1, 12, 'the foreign affiliate', font=6)
    p.yesno(17, 13, 'fld_sec3_question1')
    p.widths_mixed(18, 8, [(35, 'Expanding')] * 7 + [(25, 'Fixed')] * 6)

    account = ('Account number of Canadian Entity', None, 'S', 'fld_sec3_partA_accountNum%s_%%d', 100, 20)
    surplus = [
        ('gridLayout1', 'Exempt Surplus:', 'Amount of Exempt Surplus', 'surplusAmnt', '', []),
        ('gridLayout2', 'Hybrid Surplus:', 'Amount of Hybrid Surplus', 'hybridAmnt', '2', []),
        ('gridLayout3', 'Taxable Surplus: ', 'Amount of Taxable Surplus', 'taxableAmnt', '3', [
            ('Was any election made pursuant to Regulation 5900(2)?', (100, 24), 'Q',
             'fld_sec3_partA_election5900_%d', 100),
            ('Was any election made pursuant to Regulation 5901(1.1)?', (100, 24), 'Q',
             'fld_sec3_partA_election5901_%d', 100)]),
        ('gridLayout4', 'Pre-acquisition Surplus: ', 'Amount of Pre-acquisition Surplus', 'preacqAmnt', '4', [
            ('Was any election made pursuant to Regulation 5901(2)(b)?', (60, 36), 'Q',
             'fld_sec3_partA_election5901_2nd_%d', 60),
            ('Was any election late filed pursuant to Regulation 5901(2.1)?', (60, 36), 'Q',
             'fld_sec3_partA_ele5901_2dot1_%d', 60),
            ('Was any qualifying return of capital (QROC) election made pursuant to subsection 90(3) of the Act and '
             'Regulation 5911(6)?', (120, 36), 'Q', 'fld_sec3_partA_QROC_%d', 120)]),
    ]
    for grid, title, amount, stem, suffix, elections in surplus:
        p.grid(grid)
        p.gap(0)
        top = 1
        if grid == 'gridLayout1':
            p.label(1, 1, 2, 'If yes, provide the amount of dividend (in Canadian dollars or the elected functional '
                    'currency (if applicable)) per entity within the related Canadian group and from which surplus '
                    'account', minsize=(200, 24))
            top = 2
        p.label(top, 1, 1, title)
        columns = [(amount, None, 'D', 'fld_sec3_partA_%s_%%d' % stem, 100),
                   (account[0], None, 'S', account[3] % suffix, 100, 20)] + elections
        table(p, top + 1, columns)
        p.widths(top + 7, 8, [c[4] for c in columns])

    p.grid('gridLayout5')
    p.gap(0)
    p.label(1, 1, 4, '2. Indicate the amount of all dividends paid by the foreign affiliate', font=6)
    p.label(2, 2, 2, 'Amount', font=6)
    p.label(2, 3, 3, 'Currency code', font=6)
    p.label(3, 1, 1, 'Dividend in Cash or in Kind')
    p.amount(3, 2, 'fld_sec3_partA_inCashOrInKind')
    p.combo(3, 3, 'fld_sec3_partA_currencyCode')
    p.label(4, 1, 1, 'Stock Dividend')
    p.amount(4, 2, 'fld_sec3_partA_stockDivdend')
    p.combo(4, 3, 'fld_sec3_partA_currencyCode2')
    p.label(5, 1, 3, '3. Was the foreign affiliate involved in any transaction in respect of which subsections '
            '93(1.11) or (1.3) applied?')
    p.yesno(5, 4, 'fld_sec3_partA_subsec93')
    p.widths(6, 18, [70, 70, 50, 50])
    p.line(7, 1, 5, 'line1')
    p.edge(7, 6)
    return p


def page5():
    p = Page(5)
    p.grid('gridLayout')
    p.gap(0)
    p.line(0, 1, 9, 'line')
    p.edge(0, 10)
    p.label(1, 1, 8, '4. Upstream Loan Rules:', font=6)
    p.label(2, 2, 2, '4.1', box=True)
    p.label(2, 5, 5, '4.2', box=True)
    p.label(2, 7, 7, '4.3', box=True)
    p.label(2, 8, 8, '4.4', box=True)
    upstream = [
        ('Account number of reporting entity and any member of the related Canadian group (if applicable)',
         (80, 60), 'S', 'fld_sec3_partA_accountNumber5_%d', 80, 20),
        ("Did a 'specified debtor' (as defined in subsection 90(15)) in respect of the reporting entity or any member "
         'of the related Canadian group owe an amount to the foreign affiliate or a partnership of which the foreign '
         'affiliate was a member?', (80, 132), 'Q', 'fld_sec3_partA_specifiedDebtor_%d', 80),
        ("If the answer to 4.1 is 'yes', did subsection 90(6) apply to that debt?", (50, 60), 'Q',
         'fld_sec3_partA_subsec906_%d', 50),
        ("If the answer to 4.1 is 'yes' but subsection 90(6) did not apply, was that because of subsection 90(8)?",
         (60, 72), 'Q', 'fld_sec3_partA_subsec908_%d', 60),
        ("Was the foreign affiliate an 'eligible bank affiliate' that is owed an 'upstream deposit' (both as defined "
         'in subsection 95(2.43))?', (60, 96), 'Q', 'fld_sec3_partA_isBankAffiliate_%d', 60),
        ("If the answer to 4.2 is 'yes', was the foreign affiliate deemed to make a loan to a reporting entity under "
         'subsection 90(8.1)?', (60, 84), 'Q', 'fld_sec3_partA_makeLoan_%d', 60),
        ('Was the foreign affiliate involved in an upstream loan arrangement in respect of which a deduction under '
         'subsection 90(9) was claimed?', (60, 108), 'Q', 'fld_sec3_partA_upstreamLoan_%d', 60),
        ('Was the foreign affiliate involved in an upstream loan arrangement in respect of which an income inclusion '
         'under subsection 90(12) was required?', (60, 120), 'Q', 'fld_sec3_partA_subsec9012_%d', 60),
    ]
    table(p, 3, upstream)
    p.widths(9, 8, [c[4] for c in upstream])

    p.grid('gridLayout1')
    p.gap(0)
    p.label(1, 1, 8, 'B. Surplus accounts and share transcations of controlled foreign affiliates', font=10)
    p.label(2, 1, 8, '1. Transformations transactions at the Canadian reporting entity level', font=8)
    p.label(3, 1, 8, '1.1 Was the reporting entity or any member of the related Canadian group involved in a '
            'subsection 88(3) liquidation and dissolution in respect')
    p.label(4, 1, 1, 'of the foreign affiliate?')
    p.yesno(4, 8, 'fld_sec3_partB_question1')
    p.label(5, 1, 8, '1.2 If the reporting entity or any member of the related Canadian group was involved in a '
            'subsection 88(3) liquidation and dissolution in respect')
    p.label(6, 1, 1, 'of the foreign affiliate, was a subsection 88(3.1), 88(3.3), or 88(3.5) election made?')
    p.yesno(6, 8, 'fld_sec3_partB_q2')
    p.label(7, 1, 8, '1.3 Was the reporting entity or any member of the related Canadian group involved in a '
            'section 51 convertible property exchange in respect of')
    p.label(8, 1, 1, 'the foreign affiliate')
    p.yesno(8, 8, 'fld_sec3_partB_question3')
    p.label(9, 3, 7, 'Please check off the applicable provision(s)', box=True)
    account = 'Account number of reporting entity and any member of the related Canadian group (if applicable)'
    provisions = [
        ('Name of reporting entity', None, 'S', 'fld_sec3_partB_entityName_%d', 120),
        (account, (150, 24), 'S', 'fld_sec3_partB_accountNum_%d', 150),
        ('88(3)', None, 'C', 'fld_sec3_partB_88_3_%d', 30),
        ('88(3.1)', None, 'C', 'fld_sec3_partB_88_3_1_%d', 30),
        ('88(3.3)', None, 'C', 'fld_sec3_partB_88_3_3_%d', 30),
        ('88(3.5)', None, 'C', 'fld_sec3_partB_88_3_5_%d', 30),
        ('88(51)', None, 'C', 'fld_sec3_partB_51_%d', 30),
    ]
    table(p, 10, provisions)
    p.widths(16, 8, [c[4] for c in provisions] + [60])

    p.grid('gridLayout2')
    p.gap(0)
    p.label(1, 1, 3, 'Did the reporting entity, or any member of the related Canadian group, or another foreign '
            'affiliate of the reporting entity (-ies) acquire or dispose of a')
    p.label(2, 1, 2, 'share of the capital stock of the foreign affiliate?')
    p.yesno(2, 3, 'fld_sec3_partB_capitalStock')
    table(p, 3, [('Name of reporting entity', None, 'S', 'fld_sec3_partB_entityName2_%d'),
                 (account, (150, 24), 'S', 'fld_sec3_partB_accountNum2_%d')])
    p.widths(9, 8, [120, 150, 60])

    p.grid('gridLayout3')
    p.gap(0)
    questions = [
        ('2.1 Was subsection 91(1.2) applicable with repsect to the foreign affiliate', 'fld_sec3_partB_subsec91'),
        ('2.2 Was the foreign affiliate involved in any transaction in respect of which paragraph 95(2)(c) was '
         'applicable?', 'fld_sec3_partB_subsec95c'),
        ('2.3 Was the foreign affiliate involved in any transaction in respect of which paragraph 95(2)(d) was '
         'applicable?', 'fld_sec3_partB_subsec95d'),
        ('2.4 Was the foreign affiliate involved in any transaction in respect of which paragraph 95(2)(e) was '
         'applicable?', 'fld_sec3_partB_subsec95e'),
    ]
    for row, (text, group) in enumerate(questions, 1):
        p.label(row, 1, 2, text)
        p.yesno(row, 3, group)
    p.label(5, 1, 2, '2.5 Was an election filed in respect of the relevant cost base (as defined in subsection 95(4)) '
            'of any property of the foreign affiliate pursuantto Regulation 5911(5)?', minsize=(270, 24))
    p.yesno(5, 3, 'fld_sec3_partB_reg5911')
    p.widths(6, 8, [120, 150, 60])

    p.grid('gridLayout4')
    p.gap(0)
    p.label(1, 1, 4, '3. Changes in equity percentage and surplus entitlement percentage', font=8)
    table(p, 2, [
        (account, (100, 36), 'S', 'fld_sec3_partB_accountNum3_%d'),
        ('Did the surplus entitlement percentage of the reporting entity or any member of the related Canadian group '
         'in respect of this foreign affiliate increase or decrease at any time?', (100, 60), 'Q',
         'fld_sec3_partB_entitlePctChg_%d'),
        ('Did the equity percentage of a foreign affiliate of the reporting entity or any member of the related '
         'Canadian group in respect of this foreign affiliate increase or decrease at any time?', (100, 60), 'Q',
         'fld_sec3_partB_equityPctChg_%d'),
        ('Did the equity percentage of this foreign affiliate in respect of another foreign affiliate of the '
         'reporting entity increase or decrease at any time?', (100, 48), 'Q', 'fld_sec3_partB_equityPctChg2_%d'),
    ])
    p.widths(8, 8, [100, 100, 100, 100])

    p.grid('gridLayout5')
    p.gap(0)
    p.label(1, 1, 3, '4. Did the foreign affiliate dispose of a share in another foreign affiliate that as excluded '
            'property or an interest in', font=8)
    p.label(2, 1, 2, 'a partnership that was excluded property?', font=8)
    p.yesno(2, 3, 'fld_sec3_partB_wasShareDispose')
    p.label(3, 1, 2, '4.1 Did the foreign affiliate dispose of capital property that as not excluded property')
    p.yesno(3, 3, 'fld_sec3_partB_disposeCapitalProperty')
    p.gap(4, 16)
    lines = [
        '5. Othe than the transcations specifically identified above, was the reporting entity, or any member of the '
        'related',
        'Canadian group, or any foreign affiliate of the reporting entity (-ies) involved in any other types of '
        'reorganization,',
        'amalgamation, merger, winding-up, liquidation, dissolution, division, or an issuance, redemption, or '
        'cancellation of',
        'share capital or a similar transaction in a manner that affected the exempt surplus, exempt deficit, hybrid '
        'surplus,',
        'hybrid deficit, taxable surplus, taxable deficit, hybrid underlying tax or underlying foreign tax of the '
        'affiliate',
    ]
    for row, text in enumerate(lines, 5):
        p.label(row, 1, 3, text, font=8)
    p.label(10, 1, 2, 'for the reporting entity?', font=8)
    p.yesno(10, 3, 'fld_sec3_partB_5')
    p.widths(11, 8, [120, 150, 60])

    p.grid('gridLayout6')
    p.gap(0)
    table(p, 1, [('Name of reporting entity', None, 'S', 'fld_sec3_partB5_EntyName_%d'),
                 (account, (150, 24), 'S', 'fld_sec3_partB5_AcctNum_%d')])
    p.widths(7, 18, [200, 150])
    p.line(8, 1, 3, 'line1')
    p.edge(8, 4)
    return p


def page6():
    p = Page(6)
    p.grid('gridLayout')
    p.gap(0)
    p.line(0, 1, 8, 'line')
    p.edge(0, 9)
    p.label(1, 1, 7, "Part III - Nature of income of 'controlled' foreign affiliate", font=12)
    p.label(2, 1, 7, 'Section 1 - Employees', font=10)
    p.label(3, 1, 7, 'How many full-time employees or employee equivalents (as defined in subparagraph (c)(i)')
    p.label(4, 1, 7, "and (ii) of the 'investment business' definition in subsection 95(1) of the Act) did the foreign")
    p.label(5, 1, 4, 'affiliate employ throughout the year?')
    p.group(5, 5, 'fld_part3_sec1_employeeCount', ['0', '1-5', '6-15', '16-25', '25-100', '100+'], 7)
    p.label(6, 1, 7, "Did the operator of the business described in paragraph (a) of the definition, 'investment "
            "business', rely on the services")
    p.label(7, 1, 4, 'provided by persons described in subparagraph (c)(ii) of that definition?')
    p.yesno(7, 5, 'fld_part3_sec1_didRelyOnPersons')
    p.widths(8, 8, [160] + [40] * 6)

    p.grid('gridLayout1')
    p.gap(0)
    p.label(1, 1, 7, 'Section 2 - Composition of revenue', font=10)
    p.label(2, 1, 7, "Give the amount of the controlled foreign affiliate's gross revenue (rounded to the nearest "
            'thousand) from a business or property for')
    p.label(3, 1, 7, "the affiliate's taxation year ending in the reporting entity's taxation year, derived from each "
            'of the following sources:')
    p.label(4, 1, 4, "Indicate if you are providing a breakdown of each income category between arm's length and "
            "non-arm's length sources")
    p.yesno(4, 5, 'fld_part3_sec2_isProvidingBreakdown')
    p.widths(5, 8, [160] + [40] * 6)

    p.grid('gridLayout2')
    p.gap(0)
    p.label(1, 2, 4, "Foreign affiliate's gross revenue amounts (rounded to the nearest thousand)", box=True,
            minsize=(240, 24))
    p.label(2, 1, 1, 'Source', box=True)
    p.label(2, 2, 2, "Gross revenues from non-arm's length sources", box=True, minsize=(80, 24))
    p.label(2, 3, 3, "Gross revenues from arm's length sources", box=True, minsize=(80, 24))
    p.label(2, 4, 4, 'Total gross revenues (all sources)', box=True, minsize=(80, 24))
    p.label(2, 5, 5, 'Currency Code', box=True, minsize=(60, 24))
    categories = [
        ('All', 'Total gross revenue from ALL Sources - including income from an active business and foreign '
         'accrual property income.'),
        ('Interest', '(i) Interest'), ('Dividend', '(ii) Dividends'), ('Royaltie', '(iii) Royalties'),
        ('Rent', '(iv) Rental and leasing activities'), ('Loan', '(v) Loans or lending activities'),
        ('Insurance', '(vi) Insurance or reinsurance of risks'),
        ('Factor', '(vii) Factoring of trade accounts receivable'),
        ('Dispos', '(viii) Disposition of investment property'),
    ]
    for row, (suffix, text) in enumerate(categories, 3):
        p.label(row, 1, 1, text, box=True, minsize=(150, 24) if row == 3 else None)
        p.amount(row, 2, 'fld_part3_sec2_grossRevnueNonArm_' + suffix)
        p.amount(row, 3, 'fld_part3_sec2_grossRevnueArm_' + suffix)
        # Computed totals: shown as a computed box, never typed into.
        p.amount(row, 4, 'fld_part3_sec2_totalGrossRevnue_' + suffix, disabled=True)
        p.combo(row, 5, 'fld_part3_sec2_currencyCode_' + suffix)
    p.widths(12, 8, [150, 80, 80, 80, 60])

    p.grid('gridLayout3')
    p.gap(0)
    p.label(1, 1, 13, 'Section 3 - Foreign accrual property income (FAPI) or Foreign accrual property loss (FAPL) or '
            'Foreign accrual capital losses (FACL)', font=10)
    p.label(2, 1, 13, 'All questions in this section are with respect to a transcation that occured at any time in '
            'the taxation year.')
    p.underline(3, 1, 12, "(i)(a) Did the foreign affiliate earn FAPI in any taxation year of the affiliate that ended "
                "in the reporting entity's taxation year?")
    p.yesno(3, 13, 'fld_part3_sec3_earnFAPI')
    p.underline(4, 1, 12, "(b) Did the foreign affiliate incur FAPL in any taxation year of the affiliate that ended in "
                "the reporting entity's taxation year?")
    p.yesno(4, 13, 'fld_part3_sec3_incurFAPL')
    p.label(5, 1, 13, '(c) Did the foreign affiliate earn FAPI from transcations resulting in capital gains in any '
            "taxation year of the affiliate that ended in the reporting entity's")
    p.underline(6, 1, 12, 'taxation year?')
    p.yesno(6, 13, 'fld_part3_sec3_resultInCapitalGains')
    p.underline(7, 1, 12, '(d) Did the foreign affiliate incur FACL from transcations in any taxation year of the '
                "affiliate that ended in the reporting entity's taxation year?")
    p.yesno(7, 13, 'fld_part3_sec3_incurFACL')
    p.label(8, 1, 13, '(e) Did the reporting entity (or any member of the related Canadian group) apply any FAPL that '
            'this foreign affiliate incurred in a previous taxation')
    p.underline(9, 1, 12, 'year in calculating its FAPI amount in respect of the current taxation year?')
    p.yesno(9, 13, 'fld_part3_sec3_E')
    p.label(10, 1, 13, '(f) Did the reporting entity (or any member of the realted Canadian group) apply any FACL that '
            'this foreign affiliate incurred in a previous taxation')
    p.underline(11, 1, 12, 'year in calculating its FAPI amount in respect of the current taxation year?')
    p.yesno(11, 13, 'fld_part3_sec3_F')
    p.label(12, 1, 13, '(g) Did the reporting entity (or any member of the related Canadian group) apply any FAPL that '
            'this foreign affiliate incurred in the current year in')
    p.underline(13, 1, 12, 'calculating its FAPI amount in respect of a previous taxation year')
    p.yesno(13, 13, 'fld_part3_sec3_G')
    p.label(14, 1, 13, '(h) Did the reporting entity (or any member of the related Canadian group) apply any FACL that '
            'this foreign affiliate incurred in the current year in')
    p.underline(15, 1, 12, 'calculating its FAPI amount in respect of a previous taxation year?')
    p.yesno(15, 13, 'fld_part3_sec3_H')
    p.underline(16, 1, 12, '(ii) Was an election filed under subsection 95(2.44) in respect of the foreign affiliate for '
                'the year?')
    p.yesno(16, 13, 'fld_part3_sec3_subsec95')
    p.widths_mixed(17, 8, [(35, 'Expanding')] * 8 + [(25, 'Fixed')] * 5)

    p.grid('gridLayout4')
    p.gap(0)
    p.label(1, 1, 3, "(iii) If the reporting entity is only reporting for itself, then enter the reporting entity's "
            'information for the foreign affiliate. If the reporting entity is reporting on behalf of a related '
            'Canadian group, then enter the applicable information for all reporting entities of the foreign '
            'affiliate within the group. Note that this information is required regardless of whether or not there '
            'is any FAPI attribution or FAPL/FACL application in the current reporting period by any of the '
            'reporting entities', minsize=(390, 72))
    table(p, 2, [
        ('Account number of reporting entity and any member of the related Canadian group (if applicable)',
         (120, 36), 'S', 'fld_part3_sec3_accountNum_%d'),
        ("Reporting entity's (-ies') participating percentage for the year (Note: If the foreign affiliate's FAPI for "
         "the year is less than $5,000, the reporting entity's participating percentage is NIL.)", (120, 48), 'D',
         'fld_part3_sec3_reportingEntity_%d'),
        ('Did the participating percentage of the reporting entity or an member of the related Canadian group (if '
         'applicable) in respect of this foreign affiliate increase or decrease at any time in the taxation year',
         (150, 48), 'Q', 'fld_part3_sec3_didPctChg_%d'),
    ])
    p.widths(8, 8, [120, 120, 150])

    p.grid('gridLayout5')
    p.gap(0)
    p.label(1, 2, 2, 'FAPI (FAPI Amount > 0)', box=True)
    p.label(1, 3, 3, 'FAPL (FAPI Amount < 0)', box=True)
    p.label(2, 1, 1, '(iv) Also, give the gross amount of FAPI the affiliate earned or FAPL it incurred in the year in '
            'respect of each of the following (in Canadian dollars or elected functional currency (if applicable) '
            'and rounded to the nearest thousand)', minsize=(300, 48))
    lines = [
        ('a', '(a) FAPI that is income from property under subsection 95(1)'),
        ('b', '(b) FAPI from the sale of property under paragraph 95(2)(a.1)'),
        ('c', '(c) FAPI from the insurance or reinsurance of risks under paragraph 95(2)(a.2)'),
        ('d', '(d) FAPI from indebtedness and lease obligations under paragraph 95(2)(a.3)'),
        ('e', '(e) FAPI from indebtedness and lease obligations under paragraph 95(2)(a.4)'),
        ('f', '(f) FAPI from providing services under paragraph 95(2)(b)'),
        ('g', '(g) FAPI that is income from property under paragraph 95(2)(I)'),
    ]
    for row, (x, text) in enumerate(lines, 3):
        p.label(row, 1, 1, text)
        p.amount(row, 2, 'fld_part3_sec3_FAPI_' + x)
        p.amount(row, 3, 'fld_part3_sec3_FAPL_' + x)
    p.gap(10, 16)
    p.label(11, 2, 2, 'FAPI', box=True)
    p.label(11, 3, 3, 'FACL', box=True)
    p.label(12, 1, 1, '(h) FAPI or FACL from the disposition of capital property (from excluded property)')
    p.label(13, 1, 1, '- (1) Shares')
    p.amount(13, 2, 'fld_part3_sec3_FAPI_shares')
    p.amount(13, 3, 'fld_part3_sec3_FACL_shares')
    p.label(14, 1, 1, '- (2) Other than shares')
    p.amount(14, 2, 'fld_part3_sec3_FAPI_not_shares')
    p.amount(14, 3, 'fld_part3_sec3_FACL_not_shares')
    p.label(15, 1, 1, '(I) FAPI under the description of C in the definition of FAPI in subsection 95(1)')
    p.amount(15, 2, 'fld_part3_sec3_FAPI_I')
    p.label(16, 1, 1, 'Total', font=6, align='Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter')
    p.widget(16, 2, 2, 'DoubleLineEdit', 'fld_part3_sec3_FAPI_total', disabled=True)
    p.widget(16, 3, 3, 'DoubleLineEdit', 'fld_part3_sec3_FACL_total', disabled=True)
    p.widths(17, 18, [300, 50, 50])
    p.line(18, 1, 4, 'line1')
    p.edge(18, 5)
    return p


def page7():
    p = Page(7)
    p.grid('gridLayout')
    p.gap(0)
    p.line(0, 1, 14, 'line')
    p.edge(0, 15)
    p.label(1, 1, 13, 'Section 4 - Income included in income from an active business', font=12)
    p.underline(2, 1, 12, '1. Was income of the foreign affiliate that would otherwise have been included in its income '
                'from property included in its income from an active business?', minsize=(300, 24))
    p.yesno(2, 13, 'fld_part3_sec4_q1')
    p.label(3, 1, 13, "If yes, please specify which of the below apply by ticking the appropriate 'yes' or 'no' box.",
            minsize=(300, 24))
    p.underline(4, 1, 12, '1.1 Because of subparagraph 95(2)(a)(vi)?')
    p.yesno(4, 13, 'fld_part3_sec4_q1s1')
    p.label(5, 1, 13, '1.2 Because of the type of business carried on and the number of persons employed by the '
            'foreign affiliate in the ')
    p.underline(6, 1, 12, 'business pursuant toparagraphs (a) and (b) of the definition of investment business in '
                'subsection 95(1)')
    p.yesno(6, 13, 'fld_part3_sec4_q1s2')
    p.underline(7, 1, 12, '1.3 Because of subparagraphs 95(2)(l)(i) to (iii)?')
    p.yesno(7, 13, 'fld_part3_sec4_q1s3')
    p.label(8, 1, 13, '2. Was income of the foreign affiliate that would otherwise have been included in its income '
            'from a business other than an active ')
    p.underline(9, 1, 12, 'business included in its income from an active business')
    p.yesno(9, 13, 'fld_part3_sec4_q2')
    p.label(10, 1, 13, "If yes, please specify which of the below apply by ticking the appropriate 'yes' or 'no' box")
    grounds = [
        ('2.1 Because of the 90% test in paragraph 95(2)(a.1) through (a.4)?', 'fld_part3_sec4_q2s1'),
        ('2.2 Because of subsection 95(2.3)?', 'fld_part3_sec4_q2s2'),
        ('2.3 Because of subsection 95(2.4)?', 'fld_part3_sec4_q2s3'),
        ('2.4 Because of subsection 95(3)?', 'fld_part3_sec4_q2s4'),
        ('2.5 Because of subsection 95(3.01)?', 'fld_part3_sec4_q2s5'),
    ]
    for row, (text, group) in enumerate(grounds, 11):
        p.underline(row, 1, 12, text)
        p.yesno(row, 13, group)
    p.widths_mixed(16, 8, [(35, 'Expanding')] * 8 + [(25, 'Fixed')] * 5)

    p.grid('gridLayout1')
    p.gap(0)
    p.label(1, 1, 8, 'Part IV - Disclosure', font=12)
    p.label(2, 1, 6, 'Is any information requested in this return not available')
    p.yesno(2, 7, 'fld_part4_info_not_available', last=8)
    p.gap(3, 16)
    p.label(4, 1, 8, 'If yes, please specify below:')
    p.widget(5, 1, 8, 'QPlainTextEdit', 'fld_part4_additionalInfo')
    p.spacer(6, 0, 20, 18, 'Minimum', 'Fixed')
    for col in range(1, 9):
        p.spacer(6, col, 16 if col % 2 else 80, 18, 'Fixed', 'Minimum')
    p.line(7, 1, 9, 'line1')
    p.edge(7, 10)
    return p


PAGES = {1: page1, 2: page2, 3: page3, 4: page4, 5: page5, 6: page6, 7: page7}


def main(argv):
    numbers = [int(a) for a in argv] or sorted(PAGES)
    for n in numbers:
        page = PAGES[n]()
        path = os.path.join(FORMS, page.name + '.ui')
        text = minidom.parseString(page.xml().encode('utf-8')).toprettyxml(indent=' ', encoding='UTF-8')
        with open(path, 'wb') as f:
            f.write(text)
        print(path)


if __name__ == '__main__':
    main(sys.argv[1:])
