import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

// The page is served by the native shell from tarnwell://localhost/ under a strict
// content security policy: no inline scripts, no data: fonts, no eval. Every asset
// therefore ships as its own file (assetsInlineLimit 0).
export default defineConfig({
  plugins: [react()],
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    target: 'es2020',
    sourcemap: false,
    modulePreload: { polyfill: false },
  },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.{js,jsx}'],
    setupFiles: ['src/test/setup.js'],
    restoreMocks: true,
    testTimeout: 10000,
  },
});
